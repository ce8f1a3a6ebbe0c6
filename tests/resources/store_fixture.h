#pragma once

#include "pack/bundles/pack_writer.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/bundles/asset_bundle_sub_game_manager.h"
#include "resources/downloads/download_clock.h"
#include "support/engine_test.h"
#include "support/test_server.h"

/// Moves only when it is told to, or slept on.
class HandClock : public DownloadClock {
public:
    Seconds Now() override { return Seconds(seconds.load()); }
    void Sleep(Seconds length) override { seconds += length.count(); }

private:
    std::atomic<double> seconds = 0;
};

/// A package of the test's own, an empty store, and a server for downloads.
class StoreTest : public EngineTest {
protected:
    using Files = std::map<std::string, std::string>;

    StoreTest();

    /// The bundle "<pack>/<name>/<name>", with the text "Assets/MainApp/<name>.txt" or "Assets/Game//<name>.txt".
    static BundleContents TextBundle(const std::string& pack, const std::string& name, const std::string& text);
    /// That text as the game gets it, or "none".
    static std::string LoadText(const std::string& pack, const std::string& name);
    /// Bytes that no two places of look alike, and that do not compress.
    static std::string Noise(size_t size);
    /// The files below a folder, by their relative paths.
    static Files Tree(const Path& root);

    void Ship(const PackContents& pack) const;
    void SetSettings(std::string_view json) const { files::Write(package / "settingasset.json", json); }
    /// Runs the start-up of the main pack, afresh each time, or of a sub-game's.
    static AssetBundleManager& LaunchMain();
    static AssetBundleSubGameManager& LaunchSubGame(const std::string& pack);

    /// Runs frames, and the downloads' own threads, until the condition holds; fails the test when it never does.
    static void Await(const std::function<bool()>& condition);
    void RunToEnd(Routine routine);
    /// The requests that the server has had since this was last asked.
    std::vector<TestServer::Request> TakeRequests();
    std::vector<std::string> TakeRequestedPaths();

    const Path package = folder.path / "package";
    const std::shared_ptr<HandClock> clock = std::make_shared<HandClock>();
    TestServer server;
    Component& runner = Node::Create("Runner").Add<Component>();

private:
    size_t requestsTaken = 0;
};
