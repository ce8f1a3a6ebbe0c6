/*
 * Checks a texture cache that counts users for each pair of path and writability, and the image
 * records that cut named sprites out of such textures. A fetch goes to a static loader delegate
 * and adds a user, a release takes one away, and a sweep that runs with time lets go of textures
 * without users. Records find sprites by name and remember the sprite they made until the texture
 * changes. The last test joins both halves: a record loaded from a table must not keep a swept
 * texture alive.
 */
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "foundation/register.h"
#include "foundation/textures/dynamic_asset_data.h"
#include "foundation/textures/dynamic_asset_manager.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Info = DynamicAssetManager::TextureInfo;

constexpr Pixel PINK{255, 143, 199, 255};
constexpr Pixel MINT{140, 230, 190, 255};

/// Pictures served by path through the bytes loader, which counts how often it is asked.
class RuntimeTextures : public EngineTest {
protected:
    RuntimeTextures() {
        RegisterFoundation();
        files["pets/pink.png"] = Image(64, 32, PINK).EncodePng();
        files["pets/mint.png"] = Image(48, 48, MINT).EncodePng();
        // An unknown path yields an empty string here, since the map creates the missing entry, so
        // it fails as undecodable bytes and not as a missing loader.
        DynamicAssetManager::LoadTextureBytesDelegate = [this](const std::string& path) {
            ++reads[path];
            return files[path];
        };
    }

    ~RuntimeTextures() override {
        // The delegates are static and outlive the test, while the functions in them refer to the
        // fixture or to a test's local variables. Left in place, they would be called with
        // dangling references.
        DynamicAssetManager::LoadTextureDelegate = nullptr;
        DynamicAssetManager::LoadTextureBytesDelegate = nullptr;
    }

    static DynamicAssetManager& Cache() { return *DynamicAssetManager::Instance(); }
    static int Users(const std::string& path, bool writable = false) {
        const Info* entry = Cache().Entry(path, writable);
        // -1 means that there is no entry at all, while 0 is an entry that nobody uses at the
        // moment.
        return entry ? entry->Count() : -1;
    }
    /// Long enough for two turns of the sweep.
    static void Sweep() { RunSeconds(6); }

    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;
};

TEST_F(RuntimeTextures, UsersOfOnePathAndWritabilityShareOneTexture) {
    const auto first = Cache().GetTexture("pets/pink.png", false, "Room/Poster");
    const auto second = Cache().GetTexture("pets/pink.png", false, "Room/Frame");
    const auto writable = Cache().GetTexture("pets/pink.png", true, "Room/Easel");
    ASSERT_TRUE(first && writable);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, writable);
    // Three fetches cost two reads: the shared texture is read once and the writable one needs its
    // own.
    EXPECT_EQ(reads["pets/pink.png"], 2);
    EXPECT_EQ(Users("pets/pink.png"), 2);
    EXPECT_EQ(Users("pets/pink.png", true), 1);
    EXPECT_EQ(first->Name(), "pink.png");
    EXPECT_EQ(writable->ReadPixels().At(63, 31), PINK);
    // The entry keeps the name given by the first fetch; Room/Frame, which came second, does not
    // replace it.
    EXPECT_EQ(Cache().Entry("pets/pink.png", false)->gameObjectName, "Room/Poster");

    const std::string report = Cache().LogStatusInfo();
    EXPECT_THAT(report, HasSubstr("Total Textures: 2"));
    // A picture of 64 by 32 pixels takes a few kilobytes, which the report rounds to 0.0MB.
    EXPECT_THAT(report, HasSubstr("References: 2 <-- <color=green>0.0MB pets/pink.png "));
    EXPECT_THAT(report, HasSubstr("writable: True         GO: <color=green>Room/Easel</color>\n"));
}

TEST_F(RuntimeTextures, AReleasedTextureLastsUntilTheSweepFindsItUnused) {
    // This pointer is held to the end, so a texture loaded later cannot get the same address and
    // pass for the old one.
    const auto shown = Cache().GetTexture("pets/pink.png", false, "");
    Cache().RemoveTexture("pets/pink.png", false);
    RunSeconds(0.5);
    EXPECT_EQ(Cache().GetTexture("pets/pink.png", false, ""), shown) << "asked for again before the sweep came";
    Sweep();
    EXPECT_EQ(Cache().Entry("pets/pink.png", false)->texture, shown) << "still in use";

    Cache().RemoveTexture("pets/pink.png", false);
    Cache().RemoveTexture("pets/pink.png", false);
    // The count stops at 0. If it went to -1, the fetch below would bring it to 0 and the sweep
    // could take a texture in use.
    EXPECT_EQ(Users("pets/pink.png"), 0) << "more releases than fetches";
    Sweep();
    // The sweep empties the entry but does not remove it, and the next fetch fills it again with a
    // second read.
    EXPECT_EQ(Cache().Entry("pets/pink.png", false)->texture, nullptr);
    const auto again = Cache().GetTexture("pets/pink.png", false, "");
    ASSERT_TRUE(again);
    EXPECT_NE(again, shown);
    EXPECT_EQ(reads["pets/pink.png"], 2);
    EXPECT_EQ(Users("pets/pink.png"), 1);
}

TEST_F(RuntimeTextures, BytesThatDoNotDecodeAreTriedAgainAtTheNextFetch) {
    files["pets/late.png"] = "not yet a picture";
    const auto standIn = Cache().GetTexture("pets/late.png", false, "");
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->Width(), 2);
    EXPECT_EQ(Users("pets/late.png"), 1);

    files["pets/late.png"] = files["pets/mint.png"];
    const auto real = Cache().GetTexture("pets/late.png", false, "");
    EXPECT_EQ(real->Width(), 48);
    EXPECT_EQ(Users("pets/late.png"), 2);
    EXPECT_EQ(reads["pets/late.png"], 2);
}

TEST_F(RuntimeTextures, AFailedFetchTakesNoReference) {
    DynamicAssetManager::LoadTextureBytesDelegate = nullptr;
    EXPECT_EQ(Cache().GetTexture("pets/pink.png", false, ""), nullptr);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Load Faild:pets/pink.png\nLoadTextureDelegate not set yet!"));

    int loads = 0;
    DynamicAssetManager::LoadTextureDelegate = [&](const std::string& path, bool nonReadable) {
        // The width tells which flag the loader got: 8 for non-readable, 16 for readable.
        ++loads;
        if (path == "broken") throw std::runtime_error("the disk is gone");
        return path == "missing" ? nullptr : std::make_shared<Texture>(Image(nonReadable ? 8 : 16, 8));
    };
    EXPECT_EQ(Cache().GetTexture("missing", false, ""), nullptr);
    EXPECT_EQ(Cache().GetTexture("broken", false, ""), nullptr);
    // The failed path leaves no entry behind, so there is no count that a later release would have
    // to undo.
    EXPECT_EQ(Cache().Entry("missing", false), nullptr);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(testing::_, "Load Faild:missing\nload failed: missing",
                                                     "Load Faild:broken\nthe disk is gone"));
    EXPECT_EQ(Cache().GetTexture("art", false, "")->Width(), 8) << "a non-writable texture is asked non-readable";
    EXPECT_EQ(Cache().GetTexture("art", true, "")->Width(), 16);

    Cache().RemoveTexture("nowhere", true);
    Cache().RemoveTexture("", false);
    // The key in the warning is the path with the writable flag added. The release of an empty
    // path is passed over silently.
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("not find: nowhere_True"));
}

TEST_F(RuntimeTextures, TheTransparentSpriteIsMadeOnce) {
    const auto& sprite = DynamicAssetManager::transparentSprite();
    EXPECT_EQ(sprite, DynamicAssetManager::transparentSprite());
    EXPECT_EQ(sprite->Name(), "transparentSprite");
    EXPECT_EQ(sprite->pivot, Vec2(0));
    EXPECT_EQ(sprite->size, Vec2(2));
    EXPECT_EQ(sprite->texture->ReadPixels().At(1, 1).a, 0);
}

/// The names of the records, for comparing lists.
std::vector<std::string> Names(const std::vector<SpriteInfo*>& records) {
    std::vector<std::string> names;
    names.reserve(records.size());
    // A missing record gets a text of its own, because an empty name is a real record, the default
    // one.
    for (const SpriteInfo* record : records) names.push_back(record ? record->name : "(none)");
    return names;
}

DynamicAssetData Records(std::initializer_list<std::string> names) {
    DynamicAssetData data;
    for (const std::string& name : names) data.Add(name, {}, "");
    return data;
}

TEST(ImageRecords, ASpriteIsLookedUpByNameWithTheUnnamedOneAsDefault) {
    struct Case {
        std::initializer_list<std::string> records;
        std::string asked;
        std::string found;
    };
    // The cases are an exact match, a fall back to the unnamed record, and no match without an
    // unnamed record to fall back on.
    for (const Case& lookUp : {Case{{"", "A"}, "A", "A"}, Case{{"", "A"}, "B", ""}, Case{{"A"}, "B", "(none)"}}) {
        DynamicAssetData data = Records(lookUp.records);
        EXPECT_THAT(Names({data.GetSpriteInfo(lookUp.asked)}), ElementsAre(lookUp.found)) << lookUp.asked;
    }

    DynamicAssetData data = Records({"Head_Red", "", "RedHead2", "head", "Red_Tail"});
    // Both words must occur in the name, in either order and whatever their case. Red_Tail has no
    // head, and the plain head has no red.
    EXPECT_THAT(Names(data.GetListOfSprites("head  red")), ElementsAre("Head_Red", "RedHead2"));
    EXPECT_EQ(data.GetListOfSprites("").size(), 5u);
    EXPECT_EQ(data.GetListOfSprites("  ").size(), 4u) << "words, even none, are never found in an empty name";
    // Unlike the search, this test for a name heeds upper and lower case.
    EXPECT_TRUE(data.Contains("head") && !data.Contains("Head"));
    EXPECT_EQ(data.RectAt(4)->name, "Red_Tail");
    EXPECT_EQ(data.RectAt(5), nullptr);
    EXPECT_EQ(data.RectAt(-1), nullptr);

    // Adding a known name overwrites its record, so the count stays at 5 and the new rectangle
    // turns up at the end.
    data.Add("head", {1, 2, 3, 4}, "guid");
    EXPECT_EQ(data.Count(), 5);
    data.Remove(data.GetListOfSprites("red"));
    // With the three red ones gone the unnamed record has moved up to index 0, and removing it
    // leaves head alone.
    data.Remove(data.RectAt(0));
    EXPECT_THAT(Names(data.GetListOfSprites("")), ElementsAre("head"));
    EXPECT_EQ(data.RectAt(0)->rect, (Rect{1, 2, 3, 4}));
}

TEST(ImageRecords, SpritesAreCutInsideTheTexture) {
    const auto texture = std::make_shared<Texture>(Image(40, 20));
    DynamicAssetData data;
    // A width of zero stands for the whole texture size, and the height of 10 is then ignored as
    // well.
    data.Add("whole", {0, 0, 0, 10}, "");
    data.Add("corner", {5, 5, 0, 0}, "");
    data.Add("past", {30, 10, 20, 20}, "");
    data.RectAt(2)->pivot = {0, 1};
    data.RectAt(2)->border = {1, 2, 3, 4};

    const auto whole = data.GetSprite("whole", texture);
    EXPECT_EQ(whole->size, Vec2(40, 20));
    EXPECT_EQ(whole->uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(data.GetSprite("corner", texture)->size, Vec2(35, 15)) << "keeps its corner and is cut at the edges";
    // The rectangle asks for 20 by 20 from (30, 10), but the texture ends at (40, 20), so 10 by 10
    // remain.
    const auto past = data.GetSprite("past", texture);
    EXPECT_EQ(past->size, Vec2(10, 10));
    EXPECT_EQ(past->pivot, Vec2(0, 1));
    EXPECT_EQ(past->border.top, 4);
    EXPECT_EQ(past->Name(), "past");
    EXPECT_EQ(data.GetSprite("past", texture), past);
    EXPECT_EQ(data.GetSprite("nothing", texture), nullptr);
}

TEST(ImageRecords, ASpriteFollowsItsTextureWhenThatIsLoadedAgain) {
    DynamicAssetData data;
    data.Add("star", {}, "");
    EXPECT_EQ(data.GetSprite("star", nullptr), nullptr) << "the texture is not there yet";
    const auto first = std::make_shared<Texture>(Image(8, 8));
    const auto sprite = data.GetSprite("star", first);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, first);

    const auto reloaded = std::make_shared<Texture>(Image(16, 16));
    const auto fresh = data.GetSprite("star", reloaded);
    EXPECT_EQ(fresh->texture, reloaded);
    EXPECT_EQ(fresh->size, Vec2(16));
    // The lookup by record shares the remembered sprite with the lookup by name. Marking the
    // record dirty forces a new sprite even for an unchanged texture.
    EXPECT_EQ(data.GetSprite(*data.GetSpriteInfo("star"), reloaded), fresh);
    data.GetSpriteInfo("star")->isDirty = true;
    EXPECT_NE(data.GetSpriteInfo("star")->CreateSprite(reloaded, false), fresh);
}

TEST_F(RuntimeTextures, ARecordIsATableWithItsTrim) {
    UseResources({{"tables/images/poster.json",
                   R"({"path": "pets/pink.png", "trimInfo": {"originWidth": 100, "originHeight": 60,
                       "trimRect": [10, 20, 64, 32]}, "sprites": [{"name": "face", "rect": [0, 0, 32, 32]}]})"},
                  {"tables/images/plain.json", R"({"path": "pets/mint.png"})"}});
    const auto poster = assets::Load<DynamicAssetData>("tables/images/poster");
    ASSERT_TRUE(poster);
    EXPECT_TRUE(poster->IsTrimValid());
    // The centre of the trimmed part is (10 + 32, 20 + 16) = (42, 36) and that of the original is
    // (50, 30), so the offset is (-8, 6).
    EXPECT_EQ(poster->trimInfo->GetCenterOffset(), Vec2(-8, 6));
    EXPECT_FALSE(assets::Load<DynamicAssetData>("tables/images/plain")->IsTrimValid());

    // Only a weak pointer is kept, and each lock below ends with its statement; a strong one would
    // keep the texture alive and spoil the last check.
    std::weak_ptr<Texture> shown = Cache().GetTexture(poster->path, false, "");
    EXPECT_EQ(poster->GetSprite("face", shown.lock())->size, Vec2(32));
    EXPECT_TRUE(poster->GetSpriteInfo("face")->CreateSprite(shown.lock(), false));
    Cache().RemoveTexture(poster->path, false);
    Sweep();
    EXPECT_TRUE(shown.expired()) << "the record's sprites keep no picture in memory";
}

}  // namespace
