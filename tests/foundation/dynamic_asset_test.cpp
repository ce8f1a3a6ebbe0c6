/*
 * Runs the game's frame loop against pictures written to a temporary folder and checks two things:
 * the pixels that reach the screen and the reference count the manager keeps for each path. The
 * fixture saves the pictures and installs a loader that reads them back; the tests then change a
 * DynamicAsset's record, path or drawer, run frames so that the change is taken up, and count
 * again. The manager and its delegates are shared by all the tests, so the fixture clears the
 * delegates when it ends.
 */
#include "foundation/textures/dynamic_asset.h"
#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/render.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/rig/rig_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "foundation/register.h"
#include "foundation/textures/dynamic_asset_manager.h"
#include "foundation/textures/set_texture_script.h"
#include "support/engine_test.h"

/// A board whose material is reached by index.
class Board : public SetTextureScript {
public:
    static void Describe(Type<Board>& type) { type.Base<SetTextureScript>(); }
    // A material comes back for index 1 alone, so the board can show a picture only if the
    // configured materialIndex really reaches this call.
    Material* GetMaterial(int index) override { return index == 1 ? &material : nullptr; }

    Material material;
};

namespace {

constexpr Pixel PINK{255, 143, 199, 255};
constexpr Pixel MINT{140, 230, 190, 255};
constexpr Pixel SKY{120, 180, 255, 255};
constexpr Pixel LEMON{255, 230, 110, 255};
constexpr Pixel LILAC{180, 140, 240, 255};
constexpr Pixel CORAL{250, 128, 114, 255};
constexpr Pixel PEACH{255, 200, 150, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

// Allows a difference of up to 7 in each colour channel and ignores alpha. The palette's colours
// stay distinct under this: PINK and CORAL differ by only 5 in red, but by 15 in green and 85 in
// blue.
bool Near(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

/// Pictures in files of the test's folder, read by the bytes loader as the game would read downloads.
class RuntimePictures : public EngineTest {
protected:
    RuntimePictures() {
        RegisterFoundation();
        RegisterComponents<Board>();
        UsePackage("test-package");
        screen::Resize(1280, 720);
        Image badges(64, 32, PINK);
        // Columns 32 to 63 turn mint on a pink sheet, so a drawer that shows the left half or the
        // whole file instead of the right-hand sprite gives itself away by colour.
        for (int y = 0; y < 32; ++y) {
            for (int x = 32; x < 64; ++x) badges.At(x, y) = MINT;
        }
        Save("pictures/badges.png", badges);
        Save("pictures/photo.png", Image(24, 24, SKY));
        Save("pictures/sticker.png", Image(100, 100, LEMON));
        Save("pictures/tile.png", Image(64, 64, LILAC));
        Save("pictures/coat.png", Image(64, 64, CORAL));
        Save("pictures/cape.png", Image(64, 64, PEACH));
        // The lambda keeps a pointer to this fixture, so it must be removed before the folder
        // goes. A file that can't be read becomes an empty string.
        DynamicAssetManager::LoadTextureBytesDelegate = [this](const std::string& path) {
            return files::Read(folder.path / path).value_or("");
        };
    }

    ~RuntimePictures() override {
        // The delegates are static and would outlive the fixture. The bytes loader points to this
        // object, and one test installs a texture loader that refers to its own locals, so either
        // would be left dangling for the next test.
        DynamicAssetManager::LoadTextureDelegate = nullptr;
        DynamicAssetManager::LoadTextureBytesDelegate = nullptr;
    }

    void Save(const std::string& path, const Image& image) const {
        std::filesystem::create_directories((folder.path / path).parent_path());
        files::Write(folder.path / path, image.EncodePng());
    }

    // Tells apart a path the manager has no entry for (-1) and an entry that nobody uses at the
    // moment (0).
    static int Users(const std::string& path, bool writable = false) {
        const auto* entry = DynamicAssetManager::Instance()->Entry(path, writable);
        return entry ? entry->Count() : -1;
    }

    static DynamicAsset& Show(Node& root, const std::string& name) {
        return Ref<Node>(root.Find("~" + name))->Require<DynamicAsset>();
    }
};

TEST_F(RuntimePictures, EveryKindOfDrawerShowsAPictureLoadedWhileTheGameRuns) {
    Node& pictures = Instantiate(assets::Load<Template>("textures/runtime_pictures"));
    RunFrames(10);
    const Image screen = render::Screenshot();
    // The badge is the record's right-hand sprite; the others show their whole files.
    EXPECT_TRUE(Near(screen.At(200, 360), MINT)) << "canvas image";
    EXPECT_TRUE(Near(screen.At(460, 360), SKY)) << "raw image";
    EXPECT_TRUE(Near(screen.At(790, 360), LEMON)) << "sprite renderer";
    EXPECT_TRUE(Near(screen.At(1040, 360), LILAC)) << "mesh renderer";
    EXPECT_TRUE(Near(screen.At(640, 600), WHITE));
    EXPECT_TRUE(Near(screen.At(790, 420), WHITE)) << "the sticker is one unit high";
    EXPECT_TRUE(Near(screen.At(140, 110), CORAL)) << "the rig's body, drawn from the loaded page";
    EXPECT_TRUE(Near(screen.At(140, 180), WHITE)) << "above the rig";
    EXPECT_TRUE(Near(screen.At(1040, 160), PEACH)) << "the rig on the canvas, drawn from its own loaded page";
    const auto& overrides = Ref<Node>(pictures.Find("Puppet"))->Require<RigRenderer>().materialOverrides;
    ASSERT_EQ(overrides.size(), 1u);
    // The address serves as the copy's identity. As overrides is a reference to the live map, the
    // comparison after three more frames would see a material that had been replaced.
    const Material* copy = overrides.begin()->second.get();
    RunFrames(3);
    EXPECT_EQ(overrides.begin()->second.get(), copy) << "one copy of the page's material, not one a frame";

    // The photo is small enough to be fetched again at every check, and still holds one reference.
    for (const char* path : {"pictures/badges.png", "pictures/photo.png", "pictures/sticker.png", "pictures/tile.png",
                             "pictures/coat.png", "pictures/cape.png"})
        EXPECT_EQ(Users(path), 1) << path;
    EXPECT_EQ(Show(pictures, "Badge").rect(), (Rect{32, 0, 32, 32}));
    EXPECT_EQ(Show(pictures, "Badge").pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(Show(pictures, "Badge").offset(), Vec2(0, 0));

    pictures.Destroy();
    RunFrames();
    // Zero, not -1: the entries outlive their last user, and only the wait below shows the texture
    // itself being dropped.
    for (const char* path : {"pictures/badges.png", "pictures/photo.png", "pictures/sticker.png", "pictures/tile.png",
                             "pictures/coat.png", "pictures/cape.png"})
        EXPECT_EQ(Users(path), 0) << path;
    RunSeconds(6);
    EXPECT_EQ(DynamicAssetManager::Instance()->Entry("pictures/tile.png", false)->texture, nullptr);
}

TEST_F(RuntimePictures, AnotherRecordOrPathMovesTheOneReference) {
    Node& pictures = Instantiate(assets::Load<Template>("textures/runtime_pictures"));
    RunFrames();
    DynamicAsset& badge = Show(pictures, "Badge");
    // The record is copied before its path changes, so that whoever shares the original doesn't
    // see the new path.
    auto other = std::make_shared<DynamicAssetData>(*badge.dynamicAssetData());
    other->path = "pictures/tile.png";
    badge.SetDynamicAssetData(other);
    EXPECT_EQ(badge.spriteName(), "");
    EXPECT_EQ(Users("pictures/badges.png"), 0);
    // One reference is the tile's own, the other the badge's. Both counts have moved without a
    // frame in between.
    EXPECT_EQ(Users("pictures/tile.png"), 2);
    badge.SetSpriteName("heart");
    RunFrames();
    EXPECT_TRUE(Near(render::Screenshot().At(200, 360), LILAC));

    DynamicAsset& photo = Show(pictures, "Photo");
    // A plain field, unlike the setter above, so the move of the reference is checked only after a
    // frame has run.
    photo.targetPath = "pictures/sticker.png";
    RunFrames();
    EXPECT_EQ(Users("pictures/photo.png"), 0);
    EXPECT_EQ(Users("pictures/sticker.png"), 2);
    EXPECT_TRUE(Near(render::Screenshot().At(460, 360), LEMON));

    // A record whose path is ".bytes" stands for none.
    auto unnamed = std::make_shared<DynamicAssetData>();
    unnamed->path = ".bytes";
    photo.SetDynamicAssetData(unnamed);
    RunFrames();
    EXPECT_EQ(photo.mainTexture()->Name(), "sticker.png");
    EXPECT_EQ(Users("pictures/sticker.png"), 2);
}

TEST_F(RuntimePictures, AFailedFetchGivesBackNothingAndLeavesThePictureShown) {
    bool reachable = false;
    // Only late.png can fail, and only until reachable is set; any other path loads at once as a
    // plain SKY picture. The lambda refers to a local of this test, which is why the fixture's
    // destructor clears this delegate too.
    DynamicAssetManager::LoadTextureDelegate = [&](const std::string& path, bool) -> std::shared_ptr<Texture> {
        if (!reachable && path == "pictures/late.png") return nullptr;
        return std::make_shared<Texture>(Image(64, 64, path == "pictures/late.png" ? MINT : SKY));
    };
    Node& picture =
        Make(R"({"components": {"SpriteRenderer": {}, "DynamicAsset": {"targetPath": "pictures/sky.png"}}})");
    RunFrames();
    DynamicAsset& asset = picture.Require<DynamicAsset>();
    const auto sky = asset.mainTexture();
    asset.targetPath = "pictures/late.png";
    // Several frames leave room for more than one failed attempt. The reference to the old path is
    // given back although its texture is still on screen.
    RunFrames(3);
    EXPECT_EQ(Users("pictures/sky.png"), 0);
    EXPECT_EQ(picture.Require<SpriteRenderer>().sprite->texture, sky) << "the old picture stays up";

    // Another user gets the picture once it can be loaded; the first one's failures must not cost it its reference.
    reachable = true;
    const auto late = DynamicAssetManager::Instance()->GetTexture("pictures/late.png", false, "Other");
    // Turned off so that the asset doesn't fetch the picture now that it can be loaded. The single
    // reference counted below is then the one "Other" took, which destroying the asset must not
    // release.
    asset.autoLoad = false;
    picture.Destroy();
    RunFrames();
    EXPECT_EQ(Users("pictures/late.png"), 1);
    EXPECT_THAT(Logged(LogLevel::Error),
                testing::Contains("Load Faild:pictures/late.png\nload failed: pictures/late.png"));
}

TEST_F(RuntimePictures, TheFirstDrawerFoundIsTheOneThatShowsThePicture) {
    // The node carries two drawers that could both take the picture; the canvas image gets it and
    // the sprite renderer stays empty.
    Node& both = Make(R"({"components": {"UiRect": {}, "UiImage": {}, "SpriteRenderer": {},
                          "DynamicAsset": {"targetPath": "pictures/tile.png", "isForceNoUpdate": true}}})");
    RunFrames();
    EXPECT_EQ(both.Require<UiImage>().sprite->texture, both.Require<DynamicAsset>().mainTexture());
    EXPECT_EQ(both.Require<SpriteRenderer>().sprite, nullptr);
    const auto kept = DynamicAssetManager::transparentSprite();
    both.Require<UiImage>().sprite = kept;
    RunFrames();
    EXPECT_EQ(both.Require<UiImage>().sprite, kept) << "a picture already there is kept";

    Node& board = Make(R"({"components": {"Board": {}, "DynamicAsset": {"targetPath": "pictures/tile.png",
                           "materialIndex": 1}}})");
    RunFrames();
    EXPECT_EQ(board.Require<Board>().material.texture, board.Require<DynamicAsset>().mainTexture());
    // One reference for each of the two nodes, even though the first now displays another sprite:
    // the count follows the DynamicAsset, not what its drawer shows.
    EXPECT_EQ(Users("pictures/tile.png"), 2);
}

}  // namespace
