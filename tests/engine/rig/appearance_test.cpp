/*
 * Checks how a rig looks by rendering it and comparing single pixels with flat colours. The base
 * class has already made the figure when the fixture sizes the screen and adds a camera. Tests
 * then change skins, tracks, attachments or materials and read again: At takes a new screenshot at
 * each call, so a change can be seen without running a frame. Bounds and bone positions are
 * checked beside the pixels.
 */
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/render.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/rig/puppet.h"
#include "engine/rig/rig_renderer.h"
#include "engine/scene/template.h"

namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel YELLOW{255, 255, 0, 255};
constexpr Pixel MAGENTA{255, 0, 255, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
// Has to match the camera's #404040 (hex 40 is 64), as it stands for pixels where nothing is
// drawn.
constexpr Pixel BACKGROUND{64, 64, 64, 255};

class RigAppearance : public Puppet {
protected:
    static constexpr int HALF_SCREEN = 200;

    // The view is 4 units high, twice the orthographicSize, over 400 pixels, so one unit is 100
    // pixels.
    RigAppearance() {
        screen::Resize(2 * HALF_SCREEN, 2 * HALF_SCREEN);
        Make(
            R"({"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 2, "background": "#404040"}}})");
    }

    /// In pixels from the middle of the screen, which are also the figure's.
    static Pixel At(int x, int y) { return render::Screenshot().At(HALF_SCREEN + x, HALF_SCREEN + y); }
};

TEST_F(RigAppearance, ASkinIsAPaletteAndAChoiceOfDrawings) {
    EXPECT_EQ(At(0, 40), RED);
    EXPECT_EQ(At(0, 130), BACKGROUND);
    EXPECT_NEAR(rig->WorldBounds().max.y, 1, 0.01);
    rig->SetSkin("Blue");
    // Names are matched by case, and the refused call leaves Blue on.
    EXPECT_THROW(rig->SetSkin("red"), std::invalid_argument);
    EXPECT_EQ(At(0, 40), BLUE);
    // Blue's hat reaches 160 pixels up, past the body's 100, so row 130 is no longer background.
    EXPECT_EQ(At(0, 130), YELLOW);
    EXPECT_NEAR(rig->WorldBounds().max.y, 1.6, 0.01);
    EXPECT_EQ(render::ScreenDrawCalls(), 1);
}

TEST_F(RigAppearance, BonesTurnPiecesAndBendMeshesEitherWayRound) {
    EXPECT_EQ(At(70, 80), GREEN);
    EXPECT_EQ(At(180, 20), MAGENTA);
    rig->Play(0, "raise", true);
    rig->Play(1, "curl", true);
    // Flipping negates x, so the same points are read mirrored. It also reverses the winding of
    // the mesh's triangles, which must still draw.
    for (const int side : {1, -1}) {
        rig->flipped = side < 0;
        EXPECT_EQ(At(side * 70, 80), BACKGROUND);
        EXPECT_EQ(At(0, 150), GREEN);
        EXPECT_EQ(At(side * 180, 20), BACKGROUND);
        for (const Vec2i& point : {Vec2i(50, 20), {115, 20}, {115, 85}})
            EXPECT_EQ(At(side * point.x, point.y), MAGENTA);
    }
}

TEST_F(RigAppearance, CodeCanDressSlotsUntilTheSetupPoseIsRestored) {
    rig->SetAttachment("arm", "");
    rig->SetSlotColor("eye", {0, 0, 1, 1});
    rig->SetAttachmentTexture("body", "body", std::make_shared<Texture>(Image(2, 2, YELLOW)));
    EXPECT_EQ(At(70, 80), BACKGROUND);
    EXPECT_EQ(At(-20, 80), BLUE);
    EXPECT_EQ(At(0, 40), YELLOW);

    // The reset brings back the arm and the eye's colour; the texture is taken off with a call of
    // its own, by passing null.
    rig->ResetToSetupPose();
    rig->SetAttachmentTexture("body", "body", nullptr);
    EXPECT_EQ(At(70, 80), GREEN);
    EXPECT_EQ(At(-20, 80), WHITE);
    EXPECT_EQ(At(0, 40), RED);
}

TEST_F(RigAppearance, ASkinCopyDressesOneFigureAloneUntilAnotherSkinIsPutOn) {
    const Ref<Rig> other = Make(R"({"components": {"Rig": {"data": "test/puppet"}}})").Get<Rig>();
    RigAttachment yellow = *rig->SkinAttachment("body", "body");
    yellow.region = Sprite::FromTexture(std::make_shared<Texture>(Image(2, 2, YELLOW)));
    yellow.material = nullptr;
    // The figure still wears a skin that it shares with others of the same data, so writing to it
    // is refused until CopySkin is called.
    EXPECT_THROW(rig->SetSkinAttachment("body", "body", yellow), std::logic_error);

    const int copy = rig->CopySkin();
    EXPECT_EQ(rig->SkinCopy(), copy);
    rig->SetSkinAttachment("body", "body", yellow);
    EXPECT_EQ(At(0, 40), YELLOW);
    EXPECT_NE(other->SkinAttachment("body", "body")->region, yellow.region);
    // A second copy starts from what is worn now, so it has a new number but stays yellow.
    // Restoring still gives red, the entry of the rig's data.
    EXPECT_NE(rig->CopySkin(), copy);
    EXPECT_EQ(At(0, 40), YELLOW);
    rig->RestoreSkinAttachment("body", "body");
    EXPECT_EQ(At(0, 40), RED);

    rig->SetSkinAttachment("body", "body", yellow);
    rig->SetSkin("Blue");
    EXPECT_EQ(rig->SkinCopy(), 0);
    EXPECT_EQ(At(0, 40), BLUE);
    EXPECT_EQ(rig->SkinEntries("hat"), std::vector<std::string>{"hat-$hat"});
    rig->SetSkin("Red");
    EXPECT_TRUE(rig->SkinEntries("hat").empty());
}

TEST_F(RigAppearance, ARegionCanBeMovedAndALinkedCopySharesItsMesh) {
    RigAttachment body = *rig->SkinAttachment("body", "body");
    EXPECT_TRUE(body.IsRegion());
    EXPECT_FALSE(rig->SkinAttachment("rope", "rope")->IsRegion());
    const RigAttachment linked = body;
    EXPECT_EQ(linked.mesh, body.mesh);
    EXPECT_NE(body.Copy().mesh, body.mesh);

    // In pixels: a 20x20 square with its corner at (-150, 0), so its middle is (-140, 10) and the
    // bounds begin at -1.5 units.
    body.Reshape({-150, 0, 20, 20});
    rig->CopySkin();
    rig->SetSkinAttachment("body", "body", body);
    EXPECT_EQ(At(-140, 10), RED);
    EXPECT_EQ(At(0, 40), BACKGROUND);
    EXPECT_NEAR(rig->LocalBounds().x, -1.5, 0.01);
}

TEST_F(RigAppearance, AMaterialOverrideRepaintsThePagesOfOneRendererAlone) {
    auto& renderer = *rig->Owner().Get<RigRenderer>();
    auto green = std::make_shared<Material>();
    green->texture = std::make_shared<Texture>(Image(2, 2, GREEN));
    // Overrides are keyed by the address of the page's material. The green texture has one flat
    // colour, so it reads green at whatever coordinates a slot samples.
    for (const auto& page : rig->Data()->AtlasMaterials()) renderer.materialOverrides[page.get()] = green;
    EXPECT_EQ(At(0, 40), GREEN);
    EXPECT_EQ(At(-20, 80), GREEN);
    renderer.materialOverrides.clear();
    EXPECT_EQ(At(0, 40), RED);
}

TEST_F(RigAppearance, ARiderSitsBetweenTwoRangesOfSlots) {
    // The camera stands at z -10, so a smaller z is nearer: the slots before the arm lie at 0, the
    // rider at -0.1, the slots from the arm on at -0.2.
    rig->Owner().Get<RigRenderer>()->before = "arm";
    Make(R"({"position": [1, 1, -0.2], "components": {"RigRenderer": {"from": "arm"}}})", &rig->Owner());
    Make(R"({"position": [0.3, 0.5, -0.1], "components": {"Rig": {"data": "test/puppet", "skin": "Blue"},
                                                          "RigRenderer": {}}})");
    EXPECT_EQ(At(0, 20), RED);
    EXPECT_EQ(At(0, 60), BLUE);
    EXPECT_EQ(At(20, 80), GREEN);
}

TEST_F(RigAppearance, AnAnimationCanCarryAFigureIntoView) {
    // 270 pixels to the right is past the screen's edge at 200. The animation moves the body back
    // by 100, to 170, so the setup pose can't decide whether the figure is in view.
    rig->Owner().SetPosition({2.7f, 0, 0});
    rig->Play(0, "left", true);
    EXPECT_EQ(At(170, 40), RED);
}

TEST_F(RigAppearance, AFollowerKeepsToItsBoneThroughFlipsAndClones) {
    rig->Owner().SetPosition({5, 0, 0});
    rig->Owner().SetLocalScale(2);
    Make(R"({"name": "Glove", "position": [0, 0, -1], "components": {"BoneFollower": {"bone": "hand"}}})",
         &rig->Owner());
    Node& copy = Clone(rig->Owner());
    copy.Get<Rig>()->Play(0, "raise", true);
    copy.Get<Rig>()->Play(1, "left", true);
    for (const float side : {1.f, -1.f}) {
        copy.Get<Rig>()->flipped = side < 0;
        RunFrames();
        const Node& glove = *copy.Find("Glove");
        // The clone's hand is at (-1, 1.6) in the figure's units. Doubled and added to x 5 that is
        // (3, 3.2), or (7, 3.2) when flipped.
        EXPECT_NEAR(glm::distance(glove.Position(), Vec3(5 - 2 * side, 3.2f, -2)), 0, 1e-3);
        EXPECT_NEAR(glove.ToWorld({1, 0, 0}).y, 5.2, 1e-3);
        EXPECT_NEAR(glove.ToWorld({0, 1, 0}).x, 5 - 4 * side, 1e-3);
    }
}

TEST_F(RigAppearance, OnACanvasAFigureIsMeasuredInCanvasUnitsAndMasked) {
    rig->Owner().SetActive(false);
    // Canvas and screen have the same size, so one unit is one pixel. The mask ends 120 above the
    // middle, between rows 110 and 130. At pixelScale 2 the hand's 80 pixels become 160.
    Node& canvas = Make(R"({"components": {"Canvas": {"referenceSize": [400, 400]}}, "children": [
        {"name": "Window", "components": {"UiRect": {"size": [400, 240]}, "Mask": {}}, "children": [
            {"name": "Figure", "components": {"RigGraphic": {"pixelScale": 2}, "Rig": {"data": "test/puppet"}}}]}]})");
    Rig& figure = *canvas.Find("Window/Figure")->Get<Rig>();
    EXPECT_EQ(At(-70, 110), RED);
    EXPECT_EQ(At(-70, 130), BACKGROUND);
    EXPECT_NEAR(figure.BonePosition("hand").x, HALF_SCREEN + 160, 0.01);
    figure.Play(0, "left", true);
    EXPECT_EQ(At(-70, 110), BACKGROUND);
    EXPECT_EQ(At(-190, 110), RED);
}

TEST_F(RigAppearance, AStillShowsWhatThePlayerWould) {
    rig->SetSkin("Blue");
    rig->Play(0, "raise", true);
    rig->Play(1, "curl", true);
    const Image played = render::Screenshot();
    const Vec2 middle = rig->LocalBounds().Center();
    rig->Owner().SetActive(false);
    Make(R"({"components": {"SpriteRenderer": {"sprite": "test/still/Blue"}}})").SetPosition({middle, 0});
    const Image still = render::Screenshot();

    int painted = 0;
    int different = 0;
    for (size_t at = 0; at < still.pixels.size(); ++at) {
        const Color gap = still.pixels[at].ToColor() - played.pixels[at].ToColor();
        painted += played.pixels[at] != BACKGROUND;
        different += std::abs(gap.r) + std::abs(gap.g) + std::abs(gap.b) > 0.5f;
    }
    // Fewer than one in 25: with 10000 painted pixels, less than 400 may differ. With nothing
    // painted the limit is 0 and the test fails.
    EXPECT_LT(different, painted / 25);
}

TEST_F(RigAppearance, ADamagedRigIsRefused) {
    const std::string sound = rig->Model().Encode();
    for (size_t length = 0; length < sound.size(); length += 97) {
        EXPECT_THROW(RigModel::Decode(sound.substr(0, length)), DataError) << length;
    }
    RigModel model = rig->Model();
    // This model is encoded at full length, so it is refused for its bone index and not for
    // missing bytes.
    model.meshes.front().vertices.front().bones[1] = 99;
    EXPECT_THROW(RigModel::Decode(model.Encode()), DataError);
}

}  // namespace
