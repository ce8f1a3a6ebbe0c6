/*
 * Swaps pictures into the slots of one rig figure and checks the rendered pixels, with a second
 * figure in the same skin as witness that the shared skin stays untouched. Dress goes through
 * ChangeTexture, where a null texture undoes a swap, and Worn gives the area the slot's attachment
 * then covers. The later tests add skin changes, stencil masks, premultiplied pictures and cached
 * pictures that are counted while worn.
 */
#include "shell/rig/rig_attachment_change2.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/textures/dynamic_asset_data.h"
#include "foundation/textures/dynamic_asset_manager.h"
#include "rig_dressing.h"

namespace {

constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel BACKGROUND{64, 64, 64, 255};

class SkinSwapTest : public RigDressing {
protected:
    SkinSwapTest() {
        other = MakeUnicorn(2);
        for (Rig* figure : {rig.Get(), other.Get()}) figure->SetSkin("smallpinky");
        bow = Middle("trim");
        // Taken after the skin is set and before any swap, so it is the colour that an undone swap
        // must bring back.
        ribbon = At(bow);
    }

    void Dress(std::string_view slot, std::shared_ptr<Texture> texture, bool isUsePMA = false) {
        swap.ChangeTexture(rig.Get(), slot, std::move(texture), StencilCompare::Always, 0, isUsePMA);
    }
    Rect Worn(std::string_view slot) { return rig->SkinAttachment(slot, rig->SkinEntries(slot).front())->Area(); }

    RigAttachmentChange2& swap = rig->Owner().Add<RigAttachmentChange2>();
    Ref<Rig> other;
    Vec2 bow;
    Pixel ribbon;
};

TEST_F(SkinSwapTest, ASwapDressesThatFigureAloneAndUndoingItBringsBackTheSkinsOwn) {
    Dress("trim", Plain(GREEN));
    EXPECT_EQ(At(bow), GREEN);
    EXPECT_EQ(At(bow, OTHER), ribbon);
    // The figure wears a copy of its skin, which is why the other one keeps its ribbon.
    EXPECT_EQ(rig->SkinCopy(), swap.customSkin);

    Dress("trim", nullptr);
    EXPECT_EQ(At(bow), ribbon);
    EXPECT_TRUE(swap.m_slotDict.empty());
    EXPECT_EQ(rig->SkinAttachment("trim", rig->Attachment("trim"))->region,
              other->SkinAttachment("trim", other->Attachment("trim"))->region);
}

TEST_F(SkinSwapTest, ASkinSwitchKeepsTheSwapsOnlyWhenAsked) {
    Dress("trim", Plain(GREEN));
    const auto hat = rig->SkinAttachment("trim", rig->Attachment("trim"))->mesh;
    // A null figure stands for the one dressed before. The first flag keeps the swaps; the second
    // keeps their meshes as well, and without it the picture stays but gets a new mesh.
    swap.ChangeSkin(nullptr, "smallsnowy", true, true);
    EXPECT_EQ(rig->Skin(), "smallsnowy");
    EXPECT_EQ(At(bow), GREEN);
    EXPECT_EQ(rig->SkinAttachment("trim", rig->Attachment("trim"))->mesh, hat);

    swap.ChangeSkin(nullptr, "smallblue", true, false);
    EXPECT_EQ(At(bow), GREEN);
    EXPECT_NE(rig->SkinAttachment("trim", rig->Attachment("trim"))->mesh, hat);

    swap.ChangeSkin(nullptr, "smallpinky", false, true);
    EXPECT_EQ(At(bow), ribbon);
    // An unknown skin leaves the figure in the one it has.
    swap.ChangeSkin(nullptr, "no such skin", true, true);
    EXPECT_EQ(rig->Skin(), "smallpinky");
}

TEST_F(SkinSwapTest, AWideRegionKeepsItsSizeAndThePlaceholderTakesThePicturesOwn) {
    const Rect ribbonArea = Worn("trim");
    // The picture is 30 pixels wide, yet it is fitted to the area the ribbon had.
    Dress("trim", Plain(GREEN, 30));
    EXPECT_EQ(Worn("trim"), ribbonArea);

    // Undressing what was never dressed shows the placeholder, which is narrow enough to be replaced at full size.
    Dress("horn", nullptr);
    Dress("horn", Plain(BLUE, 30));
    EXPECT_NEAR(Worn("horn").width, 30, 0.01);
    EXPECT_NEAR(Worn("horn").height, 30, 0.01);
    EXPECT_EQ(At(Worn("horn").Center()), BLUE);
}

TEST_F(SkinSwapTest, AMaskedSwapShowsTheFigureOnlyWhereTheMaskComparesSo) {
    auto& mask = Node::Create("Mask").Add<SpriteRenderer>();
    mask.sprite = Sprite::FromTexture(Texture::White());
    mask.size = Vec2(1);
    // Drawn before the figures, because the stencil must be written by the time they compare with
    // it.
    mask.sortingOrder = -1;
    mask.OwnMaterial().stencil.write = true;
    mask.Owner().SetPosition({rig->Owner().Position() + Vec3(bow / PIXELS_PER_UNIT, 0)});
    const Vec2 body = Middle("body");
    const Pixel coat = At(body);

    swap.ChangeTexture(rig.Get(), "trim", Plain(GREEN), StencilCompare::Equal, 0, false);
    EXPECT_EQ(At(bow), GREEN);
    // The mask covers one unit round the bow, so the body lies outside it: hidden with Equal,
    // shown with NotEqual. The comparison holds for the whole figure, not just the swapped slot.
    EXPECT_EQ(At(body), BACKGROUND);
    EXPECT_EQ(At(body, OTHER), coat);
    swap.ChangeTexture(rig.Get(), "trim", Plain(BLUE), StencilCompare::NotEqual, 0, false);
    EXPECT_EQ(At(bow), BACKGROUND);
    EXPECT_EQ(At(body), coat);
}

TEST_F(SkinSwapTest, APremultipliedPictureLooksLikeItsStraightTwin) {
    Dress("trim", std::make_shared<Texture>(Image(8, 8, {255, 0, 0, 128})));
    const Pixel straight = At(bow);
    // Red 255 times alpha 128 / 255 is 128, so this is the same colour already multiplied. Without
    // the flag alpha is applied again, leaving about 64 and a darker bow.
    const auto premultiplied = std::make_shared<Texture>(Image(8, 8, {128, 0, 0, 128}));
    Dress("trim", premultiplied, true);
    EXPECT_NEAR(At(bow).r, straight.r, 2);
    EXPECT_NEAR(At(bow).g, straight.g, 2);
    Dress("trim", premultiplied, false);
    EXPECT_LT(At(bow).r, straight.r - 20);
}

TEST_F(SkinSwapTest, ACachedPictureIsPlacedAsItLayBeforeItWasTrimmedAndLetGoWhenUndressed) {
    DynamicAssetManager::LoadTextureDelegate = [](const std::string&, bool) { return Plain(GREEN, 40); };
    DynamicAssetData data;
    data.path = "hats/cap.png";
    data.trimInfo = TrimInfo{.originWidth = 60, .originHeight = 80, .trimRect = {10, 30, 40, 40}};

    // Number 1 finds no attachment in this slot. The call only warns and must not hold the
    // picture, or the count below would not be 1.
    swap.ChangeTexture2(rig.Get(), "trim", data, StencilCompare::Always, 1);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains("Not attachment found for slot: trim"));
    const Rect ribbonArea = Worn("trim");
    swap.ChangeTexture2(rig.Get(), "trim", data, StencilCompare::Always, 0);
    // The untrimmed 60 by 80 picture is centred on the ribbon, and the trimmed part starts (10,
    // 30) from its corner: (-20, -10) from the centre, reaching 40 further each way.
    const Vec2 corner = ribbonArea.Center() - Vec2(30, 40) + Vec2(10, 30);
    EXPECT_NEAR(glm::distance(Worn("trim").Min(), corner), 0, 0.01);
    EXPECT_NEAR(glm::distance(Worn("trim").Max(), corner + 40.f), 0, 0.01);
    EXPECT_EQ(DynamicAssetManager::Instance()->Entry(data.path, false)->Count(), 1);

    Dress("trim", nullptr);
    EXPECT_EQ(DynamicAssetManager::Instance()->Entry(data.path, false)->Count(), 0);
    EXPECT_EQ(At(bow), ribbon);
}

}  // namespace
