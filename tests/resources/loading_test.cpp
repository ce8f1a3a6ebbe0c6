/*
 * Checks how assets, scenes and bundles are found and loaded through the manifests. A test shapes
 * a pack, ships it in the package and launches the manager, which copies bundles to the store,
 * opens them together with their dependencies and falls back to other holders or to the main pack.
 * Later tests fetch bundles from a server or by coroutine, and note each outcome in a shared list
 * of texts. Changes to the pack count only if they are made before it is shipped.
 */
#include "engine/assets/plain_assets.h"
#include "resources/resources_manager.h"
#include "resources/store_fixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The main pack has "top", which needs "middle", which needs "base".
class PackLoading : public StoreTest {
protected:
    using BundlePtr = AssetBundleManager::BundlePtr;

    static constexpr const char* BASE = "mainapp/base/base";
    static constexpr const char* MIDDLE = "mainapp/middle/middle";
    static constexpr const char* TOP = "mainapp/top/top";

    PackLoading() {
        for (const char* name : {"base", "middle", "top"}) pack.bundles.push_back(TextBundle("mainapp", name, name));
        // Middle also names top, which closes a circle: top needs middle and middle needs top.
        // Loading has to end all the same and open each bundle once.
        pack.bundles[1].dependencies = {BASE, TOP};
        pack.bundles[2].dependencies = {MIDDLE};
    }

    AssetBundleManager& Launch() {
        Ship(pack);
        AssetBundleManager& manager = LaunchMain();
        // The hook reads the flag at every call, so a test can go offline after the launch.
        manager.isReachable = [this](std::string_view) { return online; };
        return manager;
    }

    static Path Stored(const char* bundle) { return store::GetStoreFileFullName(bundle, "mainapp"); }
    // Both copies must go, because a bundle missing from the store alone is copied again from the
    // package.
    void Lose(const char* bundle) {
        remove(Stored(bundle));
        remove(package / "AssetBundle/mainapp" / bundle);
    }

    PackContents pack{"mainapp"};
    bool online = true;
    std::vector<std::string> heard;
    // A null bundle is noted as "none", so the tests can compare outcomes as texts.
    const AssetBundleManager::OnBundle onBundle = [this](const BundlePtr& got) {
        heard.push_back(got ? "ok" : "none");
    };
    const AssetBundleManager::OnError onError = [this](const std::string& error) { heard.push_back(error); };
};

TEST(ResourcesManifest, APathIsTriedWithTheUsualExtensions) {
    const auto manifest = ResourcesManifest::LoadContent(R"( {"AssetBundles": {
        "z": {"AssetBundleName": "z", "Assets": ["kite.prefab", "sky.png.bytes", "sea.psd"], "Scenes": ["s"]},
        "a": {"AssetBundleName": "a", "Assets": ["kite.prefab"], "Scenes": ["s"], "IsEmbeded": true}}} )");
    const std::tuple<std::string, const char*, size_t> cases[] = {{"kite", "kite.prefab", 2},
                                                                  {"sky.png", "sky.png.bytes", 1},
                                                                  {"sea", "sea.psd", 1},
                                                                  {"sea.webp", "sea.webp.bytes", 0}};
    // The lookup changes the path it is given to the last one it tried, which is why each case is
    // copied. For "sea.webp" no holder is found, and the path is left as "sea.webp.bytes".
    for (auto [asked, tried, holders] : cases) {
        const auto bundles = manifest->GetAllAssetBundleName(asked);
        EXPECT_EQ(asked, tried);
        ASSERT_EQ(bundles.size(), holders) << tried;
        EXPECT_TRUE(bundles.empty() || bundles[0] == "z") << "in the file's order";
    }
    EXPECT_EQ(manifest->GetAssetBundleNameByScene("s"), "z");
    // Neither entry states a load order: the embedded bundle is found at 0 and the other at 255.
    EXPECT_THAT(manifest->GetSameLoadOrderAssetBundles(255, false), ElementsAre("z"));
    EXPECT_THAT(manifest->GetSameLoadOrderAssetBundles(0, true), ElementsAre("a"));
}

TEST_F(PackLoading, AnAssetOpensAllThatItsBundleNeedsOnce) {
    AssetBundleManager& manager = Launch();
    const size_t openBefore = Bundle::AllOpen().size();
    remove(Stored(BASE));
    // The path is written in another case than in the later calls and must still find the asset.
    EXPECT_EQ(manager.LoadAsset<TextAsset>("ASSETS/MainApp/Top.txt")->text, "top");
    EXPECT_TRUE(manager.IsExist(BASE)) << "copied again from the package";

    // The files are gone, but the bundle is already open, so the asset still loads.
    Lose(TOP);
    EXPECT_EQ(LoadText("mainapp", "top"), "top");
    // Base, middle and top are open once each, although top was loaded twice and the dependencies
    // form a circle.
    EXPECT_EQ(Bundle::AllOpen().size(), openBefore + 3);
    EXPECT_EQ(manager.LoadAsset<DataAsset>("Assets/MainApp/top.txt"), nullptr);
    // The name would lead to an existing bundle once its ".." parts were resolved, but it is
    // refused as written.
    EXPECT_EQ(manager.LoadAssetBundle("mainapp/../../mainapp/mainapp/base/base"), nullptr);

    const auto request = manager.LoadAssetAsync<TextAsset>("Assets/MainApp/base.txt");
    Await([&] { return request->isDone; });
    EXPECT_NE(request->asset, nullptr);
}

TEST_F(PackLoading, ABundleWhoseDependencyIsLostGivesWayToTheNextHolder) {
    // This bundle holds the same asset path with another text and needs no other bundle. It gets a
    // name of its own so that it does not clash with the real top.
    pack.bundles.push_back(TextBundle("mainapp", "top", "spare"));
    pack.bundles.back().name = "mainapp/spare/spare";
    Launch();
    Lose(BASE);
    EXPECT_EQ(LoadText("mainapp", "top"), "spare");
    // Middle is the one that needs base directly, yet the message names top, the bundle that was
    // asked for.
    EXPECT_THAT(Logged(LogLevel::Error),
                Contains("mainapp/top/top's Dependencie AssetBundle can't find. Name is mainapp/base/base!"));
}

TEST_F(PackLoading, ASubGameFallsBackToTheMainPackAndThePatternToTheBuiltInResources) {
    Launch();
    // No pack for this sub game has been launched yet, so the text comes from the main pack and a
    // warning is logged.
    EXPECT_EQ(LoadText("kites", "top"), "top");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Subapp res loading from main: Assets/Game//top.txt"));

    Ship({"kites", 1, {TextBundle("kites", "top", "kite")}});
    Ship({"boats", 1, {TextBundle("boats", "top", "boat")}});
    // The name differs only in case from the running game, so there is nothing to launch again.
    EXPECT_FALSE(LaunchSubGame("Kites").Relaunch("kites"));
    EXPECT_EQ(LoadText("kites", "top"), "kite");
    const size_t openWithKites = Bundle::AllOpen().size();
    LaunchSubGame("boats");
    EXPECT_EQ(LoadText("boats", "top"), "boat");
    // One bundle was open for kites and one is open for boats; an equal count means that the first
    // was closed at the switch.
    EXPECT_EQ(Bundle::AllOpen().size(), openWithKites);

    EXPECT_NE(ResourcesManager::Load<TextAsset>("Assets/Resources/Notes/BuiltIn.txt"), nullptr);
    // This pattern looks in bundles alone, so the built-in text that loaded a moment ago is no
    // longer found.
    ResourcesManager::LoadPattern = std::make_shared<AssetBundleLoadPattern>();
    EXPECT_EQ(ResourcesManager::Load<TextAsset>("Assets/Resources/Notes/BuiltIn.txt"), nullptr);
}

TEST_F(PackLoading, ASceneComesOutOfItsBundle) {
    pack.bundles[0].scenes = {{"Kites", "Assets/Kites.scene"}};
    pack.bundles[0].entries = {{"scenes/Kites.scene", R"({"nodes": [{"name": "Kite"}]})"}};
    AssetBundleManager& manager = Launch();
    // No bundle lists this scene, so there is no load to wait for and the result is null.
    EXPECT_EQ(manager.LoadSceneAsync("Boats"), nullptr);
    const auto load = manager.LoadSceneAsync("Kites");
    Await([&] { return load->isDone; });
    EXPECT_NE(scenes::FindByName("Kite"), nullptr);
}

TEST_F(PackLoading, FetchesOfOneAddressShareARequestAndAFailureIsNotRemembered) {
    AssetBundleManager& manager = Launch();
    // Both routines start before either can finish, so they meet on the same address. The result
    // pairs their common outcome with the number of requests the server saw.
    const auto fetchTwice = [&] {
        heard.clear();
        runner.StartRoutine(manager.PreloadAssetBundleCoroutine(TOP, server.Url("/top"), onBundle, nullptr, onError));
        runner.StartRoutine(manager.PreloadAssetBundleCoroutine(TOP, server.Url("/top"), onBundle, nullptr, onError));
        Await([&] { return heard.size() == 2; });
        EXPECT_EQ(heard[0], heard[1]);
        return std::pair(heard[0], TakeRequests().size());
    };
    using testing::Pair;
    EXPECT_THAT(fetchTwice(), Pair(HasSubstr("\nCheck Fetch PATH:"), 1u));
    server.Route("/top", {500});
    // A server error is tried a second time, still shared by both callers, hence two requests; the
    // missing file before it cost one.
    EXPECT_THAT(fetchTwice(), Pair(HasSubstr("\nError Fetch:"), 2u));
    server.Route("/top", {200, MakeBundle(pack.bundles[0])});
    // The bytes are a valid bundle, but base's instead of top's, so the check against the manifest
    // turns them down.
    EXPECT_THAT(fetchTwice(), Pair("request is not assetbundle", 1u)) << "another bundle's CRC";
    server.Route("/top", {200, MakeBundle(pack.bundles[2])});
    EXPECT_THAT(fetchTwice(), Pair("ok", 1u));
    online = false;
    // Without a network the fetch fails before any request is made, even though the one before
    // succeeded.
    EXPECT_THAT(fetchTwice(), Pair("NetworkReachability.NotReachable : mainapp/top/top", 0u));
}

TEST_F(PackLoading, AListIsFetchedInOrderUpToItsFirstFailure) {
    AssetBundleManager& manager = Launch();
    std::vector<float> progress;
    const auto onProgress = [&](float whole) { progress.push_back(whole); };
    const auto onAll = [&](const std::vector<BundlePtr>& all) { heard.push_back(std::to_string(all.size())); };
    Lose(MIDDLE);
    // Base arrives, middle fails, and the list ends there: one error is heard and the callback for
    // the whole list is not.
    RunToEnd(manager.PreloadGivenAssetBundlesCoroutine({BASE, MIDDLE, TOP}, nullptr, onAll, onError));
    // Top can be fetched although middle, which it needs, is still lost. With two bundles the
    // progress passes 0, 0.5 and 1.
    RunToEnd(manager.PreloadGivenAssetBundlesCoroutine({TOP, BASE}, onProgress, onAll, onError));
    EXPECT_THAT(heard, ElementsAre(HasSubstr(MIDDLE), "2"));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress, testing::IsSupersetOf({0.0f, 0.5f, 1.0f}));
}

TEST_F(PackLoading, TheAsynchronousFetchChecksTheCrcOfABundleInAFolder) {
    AssetBundleManager& manager = Launch();
    // Base's bytes under top's name open as a bundle but have the wrong CRC, so the callback gets
    // null.
    files::Write(Stored(TOP), MakeBundle(pack.bundles[0]));
    RunToEnd(manager.LoadAssetBundleAsync(TOP, "mainapp", onBundle));
    RunToEnd(manager.LoadAssetBundleAsync(BASE, "mainapp", onBundle));
    EXPECT_THAT(heard, ElementsAre("none", "ok"));
}

TEST_F(PackLoading, TheManifestsCanBeFetchedAgainAndAgain) {
    AssetBundleManager& manager = Launch();
    RunToEnd(manager.PreloadInitialFiles());

    remove(Stored("AssetBundle"));
    // The missing manifest file leads to the retry prompt. A new pack must be in the store before
    // the answer, because the answer starts the next attempt.
    manager.OnClickRetry = [&](const auto& answer) {
        WritePack({"mainapp", 7, {pack.bundles[0]}}, store::PATH());
        answer(true);
    };
    RunToEnd(manager.PreloadInitialFiles());
    EXPECT_EQ(manager.Version, 7u);
    EXPECT_THAT(manager.MainManifest->GetAllAssetBundles(), ElementsAre(BASE));
}

TEST_F(PackLoading, ADeferredAssetArrivesAfterTheUserRetries) {
    const auto ask = [&](const char* path, AssetBundleManager::RetryPrompt prompt = nullptr) {
        const auto promise = AssetBundleManager::Instance()->LoadAssetPromise(AssetType::Of<TextAsset>(), path, prompt);
        promise.Then([&](const auto& asset) { heard.push_back(static_cast<TextAsset&>(*asset).text); }, onError);
        // Waiting for each promise to settle keeps the outcomes in the order in which they were
        // asked for.
        Await([&] { return !promise.IsPending(); });
    };
    Ship(pack);
    // The pack is shipped but not launched, so the promise is rejected at once.
    ask("Assets/MainApp/base.txt");
    Launch();
    Lose(BASE);
    ask("Nothing.txt");
    ask("Assets/MainApp/base.txt");
    // Without a prompt the lost bundle was an error. Here the prompt ships the pack again and
    // answers yes, so the same promise goes on to deliver the asset.
    ask("Assets/MainApp/base.txt", [&](const auto& answer) {
        Ship(pack);
        answer(true);
    });
    EXPECT_THAT(heard, ElementsAre("AssetBundleManager is NOT ready", HasSubstr("can NOT find asset's assetbundles:"),
                                   HasSubstr("Check Fetch PATH"), "base"));
}

}  // namespace
