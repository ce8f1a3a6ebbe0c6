/*
 * Drives the shell's services with engine frames: action queues, picture downloads from a loopback
 * server, and the paths of saved bundles. The queue and download services are single instances
 * reached through Instance(), and their work advances while the test runs frames. Order is judged
 * from a trace string, and downloads from counters and log lines.
 */
#include <atomic>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/render/texture.h"
#include "shell/services/game_resource_manager.h"
#include "shell/services/image_downloader.h"
#include "shell/services/routine_manager.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace {

using Services = EngineTest;

TEST_F(Services, NamedQueuesAdvanceSideBySideAndTheImmediateOneIsEmptiedAtOnce) {
    auto& manager = YUVEX::RoutineManager::Instance();
    std::string trace;
    // The action outlives this call, so it copies the sign and refers only to the trace.
    const auto note = [&](const char* sign) { return [&trace, sign] { trace += sign; }; };
    RunFrames();
    manager.QueueAction("a", note("a1 "));
    manager.QueueAction("a", [&] { manager.QueueAction("A", note("new ")); });
    manager.QueueAction("b", note("b1 "));
    manager.QueueAction("cleared", note("never "));
    manager.ClearQueue("cleared");
    manager.ImmediateAction([&] { manager.ImmediateAction(note("now ")); });
    manager.DoAction(std::make_shared<std::vector<std::function<void()>>>(2, note("list ")));
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        trace += "| ";
    }
    // The first frame takes one action from each queue, a1 and b1. The second runs the next of
    // "a", which writes nothing but queues "new" for the third. The nested immediate action still
    // comes in the first frame, while the two of the list are spread out.
    EXPECT_EQ(trace, "list now a1 b1 list | | new | ");
}

TEST_F(Services, PicturesArriveAsTexturesAndNoMoreThanTenAreFetchedAtOnce) {
    TestServer server;
    server.Route("/good.png", {.body = Image(3, 2).EncodePng()});
    server.Route("/bad.png", {.body = "no picture"});
    // Read on the server's threads while the test writes it, hence atomic.
    std::atomic<bool> open = false;
    server.Route("/held.png", [&](const TestServer::Request&) {
        while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return TestServer::Reply{.body = Image(3, 2).EncodePng()};
    });
    ImageDownloader& downloader = *ImageDownloader::Instance();
    int width = 0, done = 0, failed = 0;
    downloader.OnDone.Add([&](auto&, auto) { ++done; });
    downloader.OnError.Add([&](auto&, auto&) { ++failed; });

    // Two pictures succeed; an undecodable body and a 404 fail. The one callback belongs to the
    // first address alone, so the width is 3 and not 6.
    downloader.GetAll({server.Url("/good.png"), server.Url("/good.png"), server.Url("/bad.png"), server.Url("/none")},
                      {[&](const std::shared_ptr<Texture>& texture) { width += texture->Width(); }});
    ASSERT_TRUE(RunUntil([&] { return done == 2 && failed == 2; }));
    EXPECT_EQ(width, 3);

    const auto started = [&] {
        return std::ranges::count(Logged(LogLevel::Info), "Start: " + server.Url("/held.png"));
    };
    downloader.GetAll(std::vector(11, server.Url("/held.png")), {});
    // Thirty frames give an eleventh fetch ample chance to start if the limit did not hold.
    RunFrames(30);
    EXPECT_EQ(started(), 10);
    open = true;
    // The 2 pictures from before and these 11 make 13.
    ASSERT_TRUE(RunUntil([&] { return done == 13; }));
    EXPECT_EQ(started(), 11) << "the eleventh waited for a place";
}

}  // namespace

namespace {

TEST_F(Services, ABundleWithNoAppNameLiesRightInTheSavedBundleFolderAndNoSceneIsReady) {
    using YUVEX::GameResourceManager;
    EXPECT_FALSE(GameResourceManager::CheckAssetBundleIsReady("main.bundle"));
    files::Write(folders::Data() / "AssetBundle" / "main.bundle", "bundle");
    EXPECT_TRUE(GameResourceManager::CheckAssetBundleIsReady("main.bundle"));
    // The app name becomes a folder in between, and the path is given although no such file was
    // written.
    EXPECT_EQ(GameResourceManager::GetAssetBundlePath("room.bundle", "mainapp"),
              (folders::Data() / "AssetBundle").string() + "/mainapp/room.bundle");
    EXPECT_FALSE(GameResourceManager::LoadScene("Game"));
    EXPECT_FALSE(GameResourceManager::CheckIsSceneReady("Game"));
    EXPECT_EQ(GameResourceManager::GetSceneAssetBundles("Game"), nullptr);
}

}  // namespace
