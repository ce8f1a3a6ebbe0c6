/*
 * Packs small content folders and reads the results back from resources.zip, the bundles and the
 * manifest: pictures on their pages, compressed blocks, versions, and the messages of mistakes. A
 * test writes its sources, calls `Pack`, and may change them and pack again. Package and cache
 * stay in the test's folder in between, so a later `Pack` meets what the earlier one left. The
 * page layout is also tested by itself, without files.
 */
#include "pack/pipeline.h"

#include <fmt/core.h>

#include <set>

#include "engine/assets/plain_assets.h"
#include "engine/core/blocks.h"
#include "engine/core/plain_png.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/action_list.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "pack/atlas/layout.h"
#include "tools/content_folder.h"

struct Billboard : Component {
    static void Describe(Type<Billboard>& type) {
        type.Field("poster", &Billboard::poster).Field("lamp", &Billboard::lamp).Field("onTap", &Billboard::onTap);
        type.Action("Flip", &Billboard::Flip);
    }
    // Does nothing when called; it is there so that `Billboard.Flip` names a real action.
    void Flip() {}

    std::shared_ptr<Sprite> poster;
    Ref<Node> lamp;
    ActionList onTap;
};

namespace {

using testing::HasSubstr;

class Pipeline : public ContentFolder {
protected:
    void Pack() { PackContent({content, package, folder.path / "cache"}); }

    std::string Entry(const std::string& name) const {
        return ZipReader::Open(package / "resources.zip")->Read(name).value();
    }
    Value SpriteOf(const std::string& name) const { return Value::FromJson(Entry(name + ".sprite")); }
    Value Manifest() const { return Value::FromJson(*files::Read(mainPack / "ResourcesManifest.cfg")); }

    /// A texel of a picture's page, counted from the picture's top-left.
    Pixel Texel(const std::string& name, int x, int y) const {
        const Value sprite = SpriteOf(name);
        const Image page = Image::Decode(Entry(sprite["texture"].AsText() + ".png")).value();
        const Value::List& region = sprite["region"].AsList();
        // The region's second number counts from the opposite edge to the image's rows. On a page
        // 100 high, a region at 89 has its top row at 100 - 1 - 89 = 10, and y = 3 is row 13.
        return page.At(region[0].AsInt() + x, page.height - 1 - region[1].AsInt() - y);
    }

    void WriteSquare(const std::string& name, std::string_view color) {
        Write("art/" + name + ".svg",
              fmt::format("<svg viewBox='0 0 8 8'><path d='M0 0H8V8H0Z' fill='{}'/></svg>", color));
    }

    Path package = folder.path / "package";
    Path mainPack = package / "AssetBundle/mainapp";
};

TEST_F(Pipeline, PicturesBecomeSpritesOnSharedPages) {
    WriteSquare("garden/red", "#f00");
    WriteSquare("toys/twin", "#f00");
    WriteSquare("ui/blue", "#00f");
    // Garden and toys share the atlas `room`, while ui, which is not listed, gets one under its
    // own name.
    Write("art/atlases.yaml", "room: [garden, toys]");
    Write("art/toys/kit.svg", R"(<svg data-sheet="" data-density="1">
        <g id="bar" data-box="10 20 40 20" data-pivot="20 40" data-border="1 2 3 4" data-solid="">
            <path d="M10 30h40v10h-40Z" fill="#0f0"/><path d="M10 20h40v10h-40Z" fill="#fff" opacity="0.2"/></g></svg>)");
    Pack();

    // Two equal drawings are stored once, so even their regions are the same.
    EXPECT_EQ(SpriteOf("garden/red"), SpriteOf("toys/twin"));
    EXPECT_EQ(SpriteOf("ui/blue")["texture"], "atlas/ui-0");
    Value bar = SpriteOf("toys/kit/bar");
    // Where the picture lies on its page is up to the layout, so the region is left out of the
    // comparison. The pivot is a share of the box, counted from its lower left: (20 - 10) / 40 =
    // 0.25, and 0 since 40 is the box's lower edge. The outline takes in only the lower half, as
    // the upper one is nearly transparent.
    bar.Erase("region");
    EXPECT_EQ(bar, Value::FromJson(R"({"texture": "atlas/room-0", "size": [40, 20], "pivot": [0.25, 0],
                                       "border": [1, 2, 3, 4], "outline": [[0, 0, 40, 0, 40, 10, 0, 10]]})"));
    // Pages keep premultiplied colours: white at a fifth of full cover.
    EXPECT_EQ(Texel("toys/kit/bar", 0, 0), (Pixel{51, 51, 51, 51}));
    EXPECT_EQ(Texel("toys/kit/bar", 41, 21), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Texel("garden/red", 11, 11), (Pixel{255, 0, 0, 255}));
}

TEST_F(Pipeline, PagesTakeTheDecodersShortCutAndLieBesideTheirBlocksUnlessTheirAtlasStaysWhole) {
    Write("art/ramp.svg", "<svg viewBox='0 0 2 200'><path d='M0 0L2 200H0Z' fill='#f80'/></svg>");
    Write("art/backdrop.svg", "<svg viewBox='0 0 8 8'><path d='M0 0H8V8H0Z' fill='#08f'/></svg>");
    // A picture directly in `art` counts under its own name, so this entry applies to
    // `backdrop.svg`, and the ramp lands in `atlas/ramp-0`.
    Write("art/atlases.yaml", "backdrop: {folders: [backdrop], whole: true}");
    Pack();
    const std::string png = Entry("atlas/ramp-0.png");
    const Vec2i size = Image::Measure(png).value();
    const Image page = DecodePlainPng(png, size).value();
    // The same pixels in an ordinary PNG. The quick decoder has to answer with nothing, not with
    // wrong pixels, and the general one still reads them exactly.
    const std::string filtered = page.EncodePng();
    EXPECT_FALSE(DecodePlainPng(filtered, size));
    EXPECT_TRUE(Image::Decode(filtered)->pixels == page.pixels);
    EXPECT_FALSE(DecodePlainPng(png.substr(0, png.size() / 2), size));

    const std::string file = Entry(Sprite::BlocksFileName("atlas/ramp-0.png"));
    const std::optional<blocks::Chain> chain = blocks::Chain::Read(file);
    ASSERT_TRUE(chain);
    // Levels are numbered from 0, so there is one more than the smallest level's number.
    EXPECT_EQ(chain->levels.size(), Texture::SMALLEST_MIPMAP_LEVEL + 1u);
    const Image whole = blocks::Decompress(chain->levels[0], chain->width, chain->height);
    // The loop below uses one index for both images, so a difference in size has to end the test
    // here.
    ASSERT_EQ(Vec2i(whole.width, whole.height), size);
    int largest = 0;
    for (size_t index = 0; index < page.pixels.size(); ++index) {
        largest = std::max({largest, std::abs(page.pixels[index].r - whole.pixels[index].r),
                            std::abs(page.pixels[index].a - whole.pixels[index].a)});
    }
    EXPECT_LE(largest, 24);
    EXPECT_TRUE(ZipReader::Open(package / "resources.zip")->Has("atlas/backdrop-0.png"));
    EXPECT_FALSE(ZipReader::Open(package / "resources.zip")->Has("atlas/backdrop-0.blocks"));
}

TEST(AtlasLayout, PicturesKeepTheirDistanceAndOverflowOntoFurtherPages) {
    // The first picture has the longest side allowed, so the limit itself must still fit a page.
    // The others vary but are the same on every run: index 10 gives 1 + 1370 % 900 = 471 by 1 +
    // 710 % 700 = 11.
    std::vector<glm::ivec2> sizes{glm::ivec2(LONGEST_PICTURE_SIDE)};
    for (int index = 0; index < 150; ++index) sizes.emplace_back(1 + index * 137 % 900, 1 + index * 71 % 700);
    std::set<size_t> placed;
    for (const PageLayout& page : LayOutPages(sizes)) {
        EXPECT_LE(std::max(page.size.x, page.size.y), PAGE_SIDE);
        for (const Placement& one : page.placements) {
            // The insertion fails for a picture placed twice. Together with the count at the end,
            // this shows that each was placed exactly once.
            EXPECT_TRUE(placed.insert(one.picture).second);
            const glm::ivec2 end = one.corner + sizes[one.picture] + PICTURE_MARGIN;
            EXPECT_TRUE(end.x <= page.size.x && end.y <= page.size.y);
            for (const Placement& other : page.placements) {
                const glm::ivec2 otherEnd = other.corner + sizes[other.picture] + PICTURE_MARGIN;
                // `end` already holds one margin and another is added here, so neighbours need two
                // between them on at least one axis. Were the margin 2, a picture 10 wide at 0
                // would allow the next one at 14, where the overlap is 12 - 14 + 2 = 0.
                const glm::ivec2 overlap = min(end, otherEnd) - max(one.corner, other.corner) + PICTURE_MARGIN;
                EXPECT_TRUE(&one == &other || overlap.x <= 0 || overlap.y <= 0);
            }
        }
    }
    EXPECT_EQ(placed.size(), sizes.size());
}

TEST_F(Pipeline, ThePackageFollowsTheContentWhateverStateTheCacheIsIn) {
    WriteSquare("a", "#f00");
    Write("settings/old.json", "{}");
    Pack();
    const auto first = files::Read(package / "resources.zip");
    EXPECT_TRUE(files::Exists(package / "old.json"));

    WriteSquare("a", "#00ff00");
    remove(content / "settings/old.json");
    Pack();
    EXPECT_EQ(Texel("a", 0, 0), (Pixel{0, 255, 0, 255}));
    EXPECT_FALSE(files::Exists(package / "old.json"));

    WriteSquare("a", "#f00");
    // Going back to red calls for what the first run made, and every cached file is now 20 bytes
    // long. The package must still come out byte for byte as it did then. `resize_file` fails on a
    // folder, so the cache has to be flat.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path / "cache")) resize_file(entry, 20);
    Pack();
    EXPECT_EQ(files::Read(package / "resources.zip"), first);
}

class BundledContent : public Pipeline {
protected:
    BundledContent() {
        // The type must be known before a template or scene that names it is packed.
        RegisterComponents<Billboard>();
        WriteSquare("ads/hay", "#ff0");
        WriteSquare("launch/logo", "#f0f");
        // `#2` lets one node carry a second Billboard. The logo's folder goes into the bundle,
        // while hay stays outside it.
        Write("templates/launch/screen.yaml",
              "components: {Billboard: {poster: launch/logo}, Billboard#2: {poster: ads/hay}}");
        Write("bundles.yaml",
              "bundles: {mainapp/launch/a: {assets: {Assets/MainApp/Screen.prefab: launch/screen.template}, folders: "
              "[launch]}}");
    }
};

TEST_F(BundledContent, AMistakeInASceneFailsWithFileAndLine) {
    const auto packWith = [&](std::string_view component) {
        Write("scenes/yard.yaml", fmt::format("nodes:\n  - components:\n      {}", component));
        return FaultOf([&] { Pack(); });
    };
    // `launch/logo` does exist, but it belongs to a bundle, so a scene cannot use it.
    const std::pair<const char*, const char*> cases[] = {
        {"Bilboard: {}", "unknown component \"Bilboard\""},
        {"Billboard: {psoter: ads/hay}", "Billboard has no field \"psoter\""},
        {"Billboard: {poster: ads/hey}", "unknown picture \"ads/hey\""},
        {"Billboard: {poster: launch/logo}", "unknown picture \"launch/logo\""},
        {"Billboard: {onTap: Billboard.Flop}", "Billboard has no action \"Flop\""},
        {"Billboard: {lamp: Lamp}", "unknown node \"Lamp\""},
    };
    for (const auto& [component, message] : cases) {
        EXPECT_THAT(packWith(component), testing::EndsWith(fmt::format("scenes/yard.yaml:3: {}", message)));
    }
    // None of the failed runs may leave a package folder behind.
    EXPECT_FALSE(exists(package));
    // The same fields with valid names, which shows that the faults above come from the names
    // alone.
    EXPECT_EQ(packWith("Billboard: {poster: ads/hay, onTap: Billboard.Flip, lamp: .}"), "no fault");

    Write("scenes/index.yaml", "first: yard\nbuild: [yard, ~, barn]");
    EXPECT_THAT(FaultOf([&] { Pack(); }), HasSubstr("index.yaml:2: unknown scene \"barn\""));
}

TEST_F(BundledContent, ATemplateLoadsFromItsBundleWithItsOwnPictures) {
    Pack();
    assets::SetBuiltIn(Bundle::Open(package / "resources.zip"));
    // The logo must be missing among the built-in pictures, or the poster found below would not
    // prove that it came from the bundle.
    EXPECT_FALSE(assets::Load<Sprite>("launch/logo"));
    const auto bundle = Bundle::Open(mainPack / "mainapp/launch/a");
    const Value assetPath = Manifest()["AssetBundles"]["mainapp/launch/a"]["Assets"].AsList().at(0);
    EXPECT_EQ(assetPath, "assets/mainapp/screen.prefab");
    EXPECT_TRUE(Instantiate(bundle->Load<Template>(assetPath.AsText())).Get<Billboard>()->poster);
}

TEST_F(BundledContent, TheVersionRisesOnlyWhenThePackChanges) {
    const int64_t started = std::time(nullptr);
    Pack();
    const int64_t first = Manifest()["Version"].AsInt64();
    EXPECT_GE(first, started);

    // The bundle's template names this picture, but the picture itself is packed outside the
    // bundle, so the version stays.
    WriteSquare("ads/hay", "#eeee00");
    Pack();
    EXPECT_EQ(Manifest()["Version"].AsInt64(), first);

    WriteSquare("launch/logo", "#ee00ee");
    Pack();
    // Both runs may fall within one second, so the version must rise even if the clock has not
    // moved on.
    EXPECT_GT(Manifest()["Version"].AsInt64(), first);
}

TEST_F(BundledContent, ABundleNeedsAFolderOfItsOwn) {
    for (const char* bundles :
         {"launch/a: {}", "mainapp: {}", "mainapp/../a/b: {}", "mainapp/a: {}, mainapp/b/c: {}"}) {
        // The doubled braces come out as single ones, so the second case reads `bundles: {mainapp:
        // {}}`. In the last case the folder of `mainapp/a` is `mainapp`, which also holds that of
        // `mainapp/b/c`.
        Write("bundles.yaml", fmt::format("bundles: {{{}}}", bundles));
        EXPECT_THAT(FaultOf([&] { Pack(); }), HasSubstr("bundles.yaml:1: ")) << bundles;
    }
}

}  // namespace
