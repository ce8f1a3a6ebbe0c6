/*
 * Updates an installed pack from a local server and checks what is fetched, what reaches the store
 * and what stays untouched. The fixture installs version 1 and offers version 2. A test then
 * spoils some of the server's replies or the disk, runs the update to its end and launches the
 * pack again to see which version loads. The last tests go through the manager that queues updates
 * of several packs, and through the downloader that completes the main pack. The list of requests
 * is used up by reading it, so each check sees only what came since the one before.
 */
#include "resources/store_fixture.h"
#include "resources/updates/game_downloader_manager.h"
#include "resources/updates/package_downloader.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Version 1 of "kites" is installed. Version 2 changes "red" and "blue", adds "green", and drops "old".
class PackUpdate : public StoreTest {
protected:
    using State = GameDownloadState;

    // The order matters: the launch puts version 1 into the store before any update runs, and the
    // bundle at index 2, "blue", is marked as compressed before MakePack turns the contents into
    // the served files. That is why the tests ask for "blue.7z".
    PackUpdate() {
        store::GetAssetBundleDownloadURLBySubGameFunc = [](const std::string& url, const std::string& pack) {
            return url + "/" + pack + "/";
        };
        Ship({"mainapp"});
        Ship({"kites", 1, {Kite("same", 1), Kite("red", 1), Kite("blue", 1), Kite("old", 1)}});
        LaunchSubGame("kites");
        next.bundles[2].compressed = true;
        offered = MakePack(next);
        Offer();
    }

    static BundleContents Kite(const std::string& name, int version) {
        return TextBundle("kites", name, name + std::to_string(version));
    }

    // Also puts the good replies back after a test has replaced one with a broken reply.
    void Offer() {
        for (const auto& [path, bytes] : offered) server.Serve("/kites/" + path, {.body = bytes});
    }

    /// The name of the code that the update ends with.
    std::string_view Update(const std::string& pack = "kites") {
        EXPECT_TRUE(updater.StartDownload({server.Url()}, pack));
        // Each pass moves the downloads' clock before the next frame. With the default tick of 0
        // it stands still, so no timeout measured by it can run out.
        Await([&] { return clock->Sleep(tick), updater.IsDone; });
        EXPECT_EQ(updater.CurrentState, updater.IsFailed() ? State::Failed : State::Completed);
        return NameOf(updater.ErrorCode);
    }

    // Gives bare file names such as "blue.7z", in the order of the requests. Requests for the
    // manifests are dropped, but they are used up as well.
    std::vector<std::string> TakeRequestedBundles() {
        auto paths = TakeRequestedPaths();
        std::erase_if(paths, [](const std::string& path) { return !path.starts_with("/kites/kites/"); });
        for (std::string& path : paths) path = Path(path).filename();
        return paths;
    }

    void ExpectVersionTwo() {
        // The new files count only after a launch has read the new manifests.
        EXPECT_EQ(LaunchSubGame("kites").Version, 2u);
        for (const std::string name : {"red", "blue", "green"}) EXPECT_EQ(LoadText("kites", name), name + "2");
        EXPECT_EQ(LoadText("kites", "same"), "same1");
        // The count also proves that "old" was deleted and that no temporary file stayed behind.
        EXPECT_EQ(Tree(store::PATH()).size(), 6u) << "two manifests and four bundles";
    }

    // The constructor's body changes and packs this, so it holds the contents before that. "same"
    // keeps its version 1 text and must not be fetched.
    PackContents next{"kites", 2, {Kite("same", 1), Kite("red", 2), Kite("blue", 2), Kite("green", 2)}};
    Files offered;
    GameDownloader& updater = Node::Create("Updater").Add<GameDownloader>();
    /// How far the downloads' clock moves in a frame.
    DownloadClock::Seconds tick{0};
};

TEST_F(PackUpdate, OnlyWhatChangedIsFetchedAndTheNewAssetsLoad) {
    updater.StartCheckDownloadSize({server.Url()}, "kites");
    // The size check is still running, and a second start is refused until it is done.
    EXPECT_FALSE(updater.StartDownload({server.Url()}, "kites"));
    Await([&] { return updater.IsDone; });
    // The size is that of the files as they travel, so "blue" counts with its compressed length.
    EXPECT_EQ(updater.TotalSize,
              std::ssize(offered["kites/red/red"] + offered["kites/blue/blue.7z"] + offered["kites/green/green"]));
    EXPECT_THAT(TakeRequestedBundles(), IsEmpty());

    EXPECT_EQ(Update(), "None");
    // "green", which the store does not have, comes ahead of the changed bundles, which keep the
    // pack's order. With an empty store, further down, all four come in the pack's order.
    EXPECT_THAT(TakeRequestedBundles(), ElementsAre("green", "red", "blue.7z"));
    EXPECT_EQ(updater.CurrentProgress(), 1);
    ExpectVersionTwo();

    // Now the store matches the server, so the update succeeds without asking for a single bundle.
    EXPECT_EQ(Update(), "None");
    EXPECT_THAT(TakeRequestedBundles(), IsEmpty());
    remove_all(Path(store::PATH()));
    EXPECT_EQ(Update(), "None");
    EXPECT_THAT(TakeRequestedBundles(), ElementsAre("same", "red", "blue.7z", "green"));
}

TEST_F(PackUpdate, ItsProgressOnlyRisesEachStepWithinItsShare) {
    constexpr float ROUNDING = 1e-6f;
    // The lowest and highest progress allowed in each state. Downloading fills the first 0.8, so a
    // run that has fetched half its bytes may stand near 0.4. A state that is not listed makes the
    // lookup below throw, which fails the test.
    const std::map<State, std::pair<float, float>> shares = {
        {State::VerifyURL, {0, 0}},
        {State::DownloadManifeset, {0, 0}},
        {State::DownloadAssetBundle, {0, 0.8f}},
        {State::CopyCacheFile, {0.8f, 0.9f}},
        {State::Dispose, {0.9f, 0.95f}},
        {State::Completed, {1, 1}},
    };
    std::vector<std::pair<State, float>> seen;
    std::string trace;
    updater.OnUpdate.Add([&](GameDownloader& run) {
        seen.emplace_back(run.CurrentState, run.CurrentProgress());
        // Gathers the whole course of the update, so that a failed check shows the steps that led
        // to it.
        trace += fmt::format("[{}:{:.2f}]", static_cast<int>(run.CurrentState), run.CurrentProgress());
    });
    EXPECT_EQ(Update(), "None");
    float before = 0;
    for (const auto& [state, progress] : seen) {
        const auto [low, high] = shares.at(state);
        EXPECT_GE(progress, before) << trace;
        EXPECT_GE(progress, low - ROUNDING) << trace;
        EXPECT_LE(progress, high + ROUNDING) << trace;
        before = progress;
    }
    EXPECT_EQ(seen.back(), std::pair(State::Completed, 1.0f));
}

TEST_F(PackUpdate, TheAttemptAfterAFailureFetchesOnlyWhatIsMissing) {
    server.Serve("/kites/kites/red/red", {.body = offered["kites/red/red"], .cutAfter = 50});
    EXPECT_EQ(Update(), "DownloadAssetBundleFailed");
    // A failed update must leave the installed version usable, manifests and bundles alike.
    EXPECT_EQ(LaunchSubGame("kites").Version, 1u);
    EXPECT_EQ(LoadText("kites", "red"), "red1");

    // Forgets the first attempt's requests, so that the list below holds only those of the second.
    TakeRequests();
    Offer();
    EXPECT_EQ(Update(), "None");
    // "blue" and "green" are absent, so the first attempt fetched both although "red" failed.
    EXPECT_THAT(TakeRequestedBundles(), ElementsAre("red", "red")) << "asked whether it changed, then for the rest";
    ExpectVersionTwo();
}

TEST_F(PackUpdate, ABadServerEndsItWithItsCodeAndTouchesNothingOutsideTheStore) {
    const std::string climbing = "kites/../../../saves/kept";
    files::Write(folder.path / "data/saves/kept", "kept");
    // Everything below the test's folder except the store, the package included, with the contents
    // of each file.
    const auto outsideTheStore = [&] {
        Files tree = Tree(folder.path);
        std::erase_if(tree, [](const auto& file) { return file.first.starts_with("data/AssetBundle/"); });
        return tree;
    };
    const Files outside = outsideTheStore();
    const Files hostile = MakePack({"kites", 2, {{.name = climbing}}});
    // Joining a folder with an absolute path drops the folder, so such a name would leave the
    // store without any "..".
    const Files absolute = MakePack({"kites", 2, {{.name = (folder.path / "escaped").string()}}});

    // Each row names the one file that is spoiled, the reply it gets and the code that the update
    // must end with. The manifests are spoiled in three ways: by status, by unreadable contents
    // and by names that lead out of the store.
    const std::tuple<std::string, TestServer::Reply, const char*> cases[] = {
        {"ResourcesManifest.cfg", {404}, "DownloadMainConfigFileFailed"},
        {"AssetBundle", {500}, "DownloadMainConfigFileFailed"},
        {"ResourcesManifest.cfg", {200, "<html>"}, "LoadNewResourcesManiFestFailed"},
        {"ResourcesManifest.cfg", {200, hostile.at("ResourcesManifest.cfg")}, "LoadNewResourcesManiFestFailed"},
        {"ResourcesManifest.cfg", {200, absolute.at("ResourcesManifest.cfg")}, "LoadNewResourcesManiFestFailed"},
        {"AssetBundle", {200, "no zip"}, "LoadNewMainManifestFailed"},
        {"AssetBundle", {200, hostile.at("AssetBundle")}, "LoadNewMainManifestFailed"},
        {"kites/red/red", {.body = offered["kites/red/red"], .cutAfter = 50}, "DownloadAssetBundleFailed"},
        {"kites/blue/blue.7z", {200, "no LZMA, though long enough"}, "DownloadAssetBundleFailed"},
        {"kites/blue/blue.7z", {404}, "DownloadAssetBundleFailed"},
    };
    for (const auto& [path, reply, code] : cases) {
        // What the case before fetched is not fetched again.
        store::Delete(store::CACHE_PATH());
        // Only one file may be bad at a time, so the reply spoiled by the previous row is put
        // right first.
        Offer();
        server.Route("/kites/" + path, reply);
        EXPECT_EQ(Update(), code) << path << ": " << reply.body;
    }
    // An empty name, a step upwards and an absolute path are each refused as a pack.
    for (const char* pack : {"", "..", "/tmp"}) EXPECT_EQ(Update(pack), "InvalidPackageName");
    server.Stall("/kites/ResourcesManifest.cfg");
    // The stalled reply never ends by itself. One second of clock time per frame lets the
    // download's timeout pass without a real wait.
    tick = std::chrono::seconds(1);
    EXPECT_EQ(Update(), "DownloadMainConfigFileFailed");
    // This comes last, since no later update in this test could find its address. The fixture's
    // constructor sets the function again for the next test.
    store::GetAssetBundleDownloadURLBySubGameFunc = nullptr;
    EXPECT_EQ(Update(), "PreprocessError");

    // Comparing inside EXPECT_TRUE keeps the bytes of whole files out of the failure message.
    EXPECT_TRUE(outsideTheStore() == outside);
    EXPECT_EQ(LaunchSubGame("kites").Version, 1u);
    EXPECT_EQ(LoadText("kites", "green"), "none") << "the new bundles that came wait for their manifests";
}

TEST_F(PackUpdate, AManifestThatCannotBePutInPlaceFailsIt) {
    // Writing this file makes its parent a folder that is not empty, so no manifest can be written
    // or renamed to that name.
    files::Write(store::PATH() + "/kites/ResourcesManifest.cfg.new/in the way", "");
    EXPECT_EQ(Update(), "DownloadMainConfigFileFailed");
}

TEST_F(PackUpdate, ThePackageStaysUntouchedWhenItIsReadInPlaceOfTheStore) {
    // With this setting the game reads the package directly, so an update that wrote to where the
    // game reads would change shipped files.
    SetSettings(R"({"IsNeedHotFix": false})");
    const Files shipped = Tree(package);
    EXPECT_EQ(Update(), "None");
    EXPECT_TRUE(Tree(package) == shipped);
}

TEST_F(PackUpdate, AHandlerThatCancelsEndsItThere) {
    int ends = 0;
    updater.OnDone.Add([&](auto&) { ++ends; });
    updater.OnUpdate.Add([](GameDownloader& run) {
        if (run.CurrentState == State::DownloadAssetBundle) run.CancelDownload();
    });
    const Files stored = Tree(store::PATH() + "/kites");
    // Started directly, because Update accepts only a failed or completed end.
    updater.StartDownload({server.Url()}, "kites");
    Await([&] { return updater.IsDone; });
    // A few more frames give a second OnDone, or a late write, the chance to show.
    RunFrames(5);
    EXPECT_EQ(updater.CurrentState, State::Cancel);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Tree(store::PATH() + "/kites") == stored);
}

TEST_F(PackUpdate, ANewRequestTakesOverFromTheOnesBeforeIt) {
    GameDownloaderManager& manager = *GameDownloaderManager::Instance();
    std::vector<State> ends;
    manager.OnDone.Add(runner, [&](GameDownloader& run) { ends.push_back(run.CurrentState); });
    // The reply stops after 50 bytes and stays open, so the first request cannot finish before the
    // next ones arrive.
    server.Serve("/kites/kites/green/green", {.body = offered["kites/green/green"], .cutAfter = 50, .stalls = true});
    manager.StartDownload(server.Url(), "kites");
    // Waits until a bundle has been asked for, so that the first run is cancelled in the middle of
    // its download.
    Await([&] { return !TakeRequestedBundles().empty(); });

    Offer();
    // "Kites" counts as the same pack as "kites". This request is replaced before it sends
    // anything, which the check that every path starts with "/kites/" confirms.
    manager.StartDownload(server.Url("/elsewhere"), "Kites");
    manager.StartDownload(server.Url(), "kites");
    Await([&] { return !manager.GetDownloader("kites"); });
    EXPECT_THAT(ends, ElementsAre(State::Cancel, State::Cancel, State::Completed));
    EXPECT_THAT(TakeRequestedPaths(), testing::Each(testing::StartsWith("/kites/")));
    ExpectVersionTwo();
}

TEST_F(PackUpdate, FiveRunAtOnceAndTheSixthWaitsForOneToBeRemoved) {
    GameDownloaderManager& manager = *GameDownloaderManager::Instance();
    for (const std::string pack : {"a", "b", "c", "d", "e", "f"}) {
        // Stalled manifests keep the running downloads in their places, so none frees one by
        // ending.
        server.Stall("/" + pack + "/ResourcesManifest.cfg");
        manager.StartDownload(server.Url(), pack);
    }
    RunSeconds(0.9);
    // Requests are only queued at first: after 0.9 seconds none has started.
    EXPECT_EQ(manager.DownloadingCount(), 0);
    RunSeconds(3);
    EXPECT_EQ(manager.DownloadingCount(), 5);
    EXPECT_EQ(manager.GetDownloader("f")->CurrentState, State::None);
    // Removing "c" frees a place, and within the next 1.1 seconds "f" moves from None to fetching
    // its manifest.
    manager.AbortDownload("c");
    RunSeconds(1.1);
    EXPECT_EQ(manager.GetDownloader("f")->CurrentState, State::DownloadManifeset);
    EXPECT_EQ(manager.GetDownloader("c"), nullptr);
}

TEST_F(PackUpdate, TheMainPackIsCompletedFromAServerAtTheSecondTry) {
    const PackContents main{"mainapp", 1, {TextBundle("mainapp", "late", "fetched")}};
    Ship(main);
    // The shipped manifest still lists the bundle, so the launched pack knows what it lacks.
    remove(package / "AssetBundle/mainapp/mainapp/late/late");
    auto& completer = Node::Create("Completer").Add<PackageDownloader>();
    const auto complete = [&](const std::vector<std::string>& servers, const std::vector<std::string>& packs) {
        EXPECT_TRUE(completer.StartDownload(servers, packs));
        Await([&] { return completer.IsDone; });
        return NameOf(completer.ErrorCode);
    };
    const std::vector servers{server.Url(), server.Url("/spare")};
    // Refused, because the main pack has not been launched yet.
    EXPECT_FALSE(completer.StartDownload(servers, {"mainapp"}));
    LaunchMain();

    EXPECT_EQ(complete({}, {"mainapp"}), "InvalidURL");
    EXPECT_EQ(complete(servers, {".."}), "InvalidPackageName");
    // Neither address has the bundle so far. Once the first one serves it, the same call succeeds.
    EXPECT_EQ(complete(servers, {"mainapp"}), "DownloadAssetBundleFailed");
    server.Serve("/AssetBundle/mainapp/late/late", {.body = MakeBundle(main.bundles[0])});
    EXPECT_EQ(complete(servers, {"mainapp"}), "None");
    EXPECT_EQ(LoadText("mainapp", "late"), "fetched");
}

}  // namespace
