/*
 * Checks what a repainted figure looks like by reading pixels back from the screen. Each figure
 * test adds a RigClothRender to the fixture's rig, runs frames until it is awake, swaps slot
 * textures and compares colours at slot middles. The colours there before the swap serve as the
 * reference for what must not change. The stretching test needs no figure and paints straight into
 * a small render texture.
 */
#include "shell/rig/rig_cloth_render.h"
#include "engine/render/render_texture.h"
#include "rig_dressing.h"

namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel YELLOW{255, 255, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

using ClothTest = RigDressing;

TEST_F(ClothTest, ACoverIsPaintedOnceThePagesAreCopiedAndOnThatFigureAlone) {
    // The second figure is 4 units right of the fixture's. The camera shows 4 units over 400
    // pixels, so that is 400 pixels, which is OTHER.
    MakeUnicorn(2);
    const Vec2 body = Middle("body");
    const Vec2 head = Middle("head");
    const Pixel coat = At(body);
    const Pixel face = At(head);
    ASSERT_NE(coat, GREEN);

    auto& cloth = rig->Owner().Add<RigClothRender>();
    cloth.ChangeTexture(nullptr, nullptr, "body", Plain(GREEN));
    // A request for an unknown slot must not keep the earlier one from being carried out on
    // waking.
    cloth.ChangeTexture(nullptr, nullptr, "no such slot", Plain(RED));
    EXPECT_FALSE(cloth.IsAwake());
    EXPECT_EQ(At(body), coat);

    RunFrames(3);
    ASSERT_TRUE(cloth.IsAwake());
    EXPECT_EQ(At(body), GREEN);
    EXPECT_EQ(At(head), face);
    EXPECT_EQ(At(body, OTHER), coat);

    // Once awake, a change shows without another frame, and unloading must leave the paint in
    // place.
    cloth.ChangeTexture("body", Plain(BLUE));
    cloth.UnloadAssetWithCloth();
    EXPECT_EQ(At(body), BLUE);
    EXPECT_EQ(At(body, OTHER), coat);
    EXPECT_EQ(At(head), face);
}

TEST_F(ClothTest, APictureIsStretchedOverTheRegionAsItLiesOrAQuarterTurned) {
    Image picture(2, 2);
    // Rows count from the bottom, so (0, 1) is the top-left texel.
    picture.At(0, 1) = RED;
    picture.At(1, 1) = GREEN;
    picture.At(1, 0) = BLUE;
    picture.At(0, 0) = YELLOW;
    const auto texture = std::make_shared<Texture>(picture, Sampling{.mipmaps = false});

    struct Case {
        bool rotate;
        Pixel topLeft, topRight, bottomRight, bottomLeft;
    };
    // Turned, each corner shows what the next one clockwise showed: the picture lies a quarter
    // turn anticlockwise.
    for (const Case& turn : {Case{false, RED, GREEN, BLUE, YELLOW}, Case{true, GREEN, BLUE, YELLOW, RED}}) {
        RenderTexture page(8, 8);
        page.Clear(Color::White());
        // The middle four by four texels: U1, V1 is the top-left corner.
        RigClothRender::RenderToRenderTexture(page, texture.get(), 0.25f, 0.75f, 0.75f, 0.25f, turn.rotate, false);
        const Image painted = page.ReadPixels();
        // On 8 texels, 0.25 to 0.75 covers 2 to 5, so 1 and 6 stay white.
        EXPECT_EQ(painted.At(2, 5), turn.topLeft);
        EXPECT_EQ(painted.At(5, 5), turn.topRight);
        EXPECT_EQ(painted.At(5, 2), turn.bottomRight);
        EXPECT_EQ(painted.At(2, 2), turn.bottomLeft);
        EXPECT_EQ(painted.At(1, 1), WHITE);
        EXPECT_EQ(painted.At(6, 6), WHITE);
    }
}

TEST_F(ClothTest, APageWithoutATextureGetsNoCopyAndTheOtherPagesKeepTheirs) {
    // The mark moves to a page of its own, after the atlas's, whose texture is then taken away.
    const std::string mark = Shown("mark");
    const auto moved = std::const_pointer_cast<Sprite>(rig->SkinAttachment("mark", mark)->region);
    moved->texture = Plain(YELLOW, 32);
    moved->uv = {0, 0, 1, 1};
    const auto pages = rig->Data()->AtlasMaterials();
    ASSERT_EQ(pages.size(), 2);
    ASSERT_EQ(pages.back()->texture, moved->texture);
    pages.front()->texture = nullptr;

    auto& cloth = rig->Owner().Add<RigClothRender>();
    RunFrames(4);
    ASSERT_TRUE(cloth.IsAwake());
    // The index is still 1, so a page without a copy keeps its place in the numbering.
    EXPECT_EQ(cloth.GetRenderTextureIndex(mark), 1);
    EXPECT_EQ(At(Middle("mark")), YELLOW);
    cloth.ChangeTexture("mark", Plain(GREEN));
    EXPECT_EQ(At(Middle("mark")), GREEN);

    // Read after the page lost its texture, since only a change made by the request matters here.
    const Pixel coat = At(Middle("body"));
    cloth.ChangeTexture("body", Plain(BLUE));
    EXPECT_EQ(At(Middle("body")), coat);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(testing::HasSubstr("no page to paint")));
}

}  // namespace
