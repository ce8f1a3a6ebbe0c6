/*
 * Launches packs against different mixes of package, store, preferences and settings, and checks
 * which copy the game then reads. A test ships a pack, launches, and looks at the manager's
 * version or code, the loaded text and the files on disk. The finished flag in the preferences
 * links one launch to the next: 1 after a complete copy, 0 after a failed one.
 */
#include "engine/core/folders.h"
#include "engine/core/prefs.h"
#include "resources/store_fixture.h"

using testing::Contains;

namespace {

class StoreStartUp : public StoreTest {
protected:
    static constexpr const char* FINISHED = "mainapp_CopyAllInitialFiles_IsFinished";

    // Both bundles carry the same text, so loading either one tells whose copy of the pack was
    // read.
    static PackContents Pack(uint32_t version, const std::string& text) {
        return {"mainapp", version, {TextBundle("mainapp", "a", text), TextBundle("mainapp", "b", text)}};
    }
};

struct VersionCase {
    const char* name;
    uint32_t stored;
    uint32_t shipped;
    int finished;
    const char* settings;
    const char* winner;
};

class StoreVersions : public StoreStartUp, public testing::WithParamInterface<VersionCase> {};

TEST_P(StoreVersions, DecideWhetherThePackIsCopied) {
    const VersionCase& given = GetParam();
    WritePack(Pack(given.stored, "store"), store::PATH());
    Ship(Pack(given.shipped, "package"));
    prefs::SetInt(FINISHED, given.finished);
    SetSettings(given.settings);
    // Taken before the launch, so that the comparison below shows that the launch wrote nothing
    // into the package.
    const Files shipped = Tree(package);

    EXPECT_EQ(LaunchMain().Version, std::string(given.winner) == "store" ? given.stored : given.shipped);
    EXPECT_EQ(LoadText("mainapp", "b"), given.winner);
    EXPECT_EQ(Tree(package), shipped);
    EXPECT_TRUE(Tree(store::CACHE_PATH()).empty());
}

// The version shipped in OlderStore does not fit a signed 32-bit integer. Compared as signed,
// 4'000'000'000 would turn negative, look older than 5 and leave the store in place.
// UnfinishedCopy has equal versions, so only the flag can call for the copy.
const VersionCase VERSION_CASES[] = {
    {"Same", 5, 5, 1, "{}", "store"},
    {"OlderStore", 5, 4'000'000'000, 1, "{}", "package"},
    {"NewerStore", 6, 5, 1, "{}", "store"},
    {"UnfinishedCopy", 5, 5, 0, "{}", "package"},
    {"NewerStoreThatFailed", 6, 5, 0, "{}", "package"},
    {"NewApplication", 6, 5, 1, R"({"isSingleGameApp": true})", "package"},
    {"ClearedCache", 6, 5, 1, R"({"IsClearCache": true})", "package"},
    {"BundlesOnDemand", 4, 5, 1, R"({"IsRealtimeHotFix": true})", "package"},
    {"StoreSwitchedOff", 6, 5, 0, R"({"IsNeedHotFix": false, "isSingleGameApp": true})", "package"},
};
INSTANTIATE_TEST_SUITE_P(, StoreVersions, testing::ValuesIn(VERSION_CASES), [](auto& test) { return test.param.name; });

TEST_F(StoreStartUp, AFailedCopyIsRepeatedAtTheNextStart) {
    Ship(Pack(1, "one"));
    remove(package / "AssetBundle/mainapp/mainapp/a/a");
    EXPECT_TRUE(LaunchMain().IsReady);
    // The default of 1 makes a missing value fail too: only a stored 0 passes.
    EXPECT_EQ(prefs::GetInt(FINISHED, 1), 0);

    // The version is still 1, so it is the stored 0 that makes this launch copy again.
    Ship(Pack(1, "one"));
    LaunchMain();
    EXPECT_EQ(prefs::GetInt(FINISHED), 1);
    EXPECT_TRUE(files::Exists(store::PATH() + "/mainapp/mainapp/a/a"));
}

TEST_F(StoreStartUp, ABundleWithNoFolderLeavesTheRestOfThePackAlone) {
    PackContents pack = Pack(1, "one");
    pack.bundles[1].name = "mainapp_loose";
    Ship(pack);
    EXPECT_TRUE(LaunchMain().IsReady);
    EXPECT_EQ(Tree(store::PATH() + "/mainapp").size(), 4u);
}

TEST_F(StoreStartUp, MissingAndHostileManifestsEndWithTheirCodes) {
    Ship(Pack(1, "one"));
    remove(package / "AssetBundle/mainapp/AssetBundle");
    EXPECT_EQ(LaunchMain().ErrorCode, emErrorCode::LoadMainManifestFailed);
    EXPECT_THAT(Logged(LogLevel::Warning),
                Contains("[AssetBundleError] - LoadMainManifestFailed\nmainapp Can't load MainManifest file!"));
    EXPECT_EQ(LoadText("mainapp", "a"), "none");

    Ship(Pack(1, "one"));
    files::Write(folders::Data() / "saves/kept", "kept");
    // From the pack's folder in the store this name goes down one level and up three, which lands
    // in saves beside the store's folder.
    files::Write(package / "AssetBundle/mainapp/ResourcesManifest.cfg",
                 R"({"Version": 2, "AssetBundles": {"x": {"AssetBundleName": "mainapp/../../../saves/x"}}})");
    remove_all(Path(store::PATH()));
    EXPECT_EQ(LaunchMain().ErrorCode, emErrorCode::LoadResourcesManiFestFailed);
    EXPECT_TRUE(files::Exists(folders::Data() / "saves/kept"));
    EXPECT_EQ(LaunchSubGame("../saves").ErrorCode, emErrorCode::InvalidPackageName);
}

TEST_F(StoreStartUp, TheClearTakesOnlyListedCachesAndHappensOnce) {
    Ship(Pack(1, "one"));
    SetSettings(R"({"IsClearCache": true})");
    files::Write(folders::Data() / "localgamestateinfo.json",
                 R"({"mLocalGameStateInfo": {"kites": {}, "..": {}, "": {}}, "mLocalBannerInfoDic": {}})");
    files::Write(folders::Cache() / "kites/old", "");
    files::Write(folders::Cache() / "other/kept", "");
    LaunchMain();
    // Taken as paths, the keys ".." and "" would mean the parent of the cache folder and the
    // folder itself. other/kept survives because neither is cleared.
    EXPECT_EQ(Tree(folders::Cache()), (Files{{"other/kept", ""}}));

    files::Write(folders::Cache() / "kites/new", "");
    LaunchMain();
    EXPECT_TRUE(files::Exists(folders::Cache() / "kites/new"));
}

TEST_F(StoreStartUp, AGameListThatIsNotJsonListsNothing) {
    Ship(Pack(1, "one"));
    SetSettings(R"({"IsClearCache": true})");
    files::Write(folders::Data() / "localgamestateinfo.json", "not JSON");
    EXPECT_TRUE(LaunchMain().IsReady);
}

}  // namespace
