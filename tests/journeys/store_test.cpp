/*
 * Brings the bundle store on disk into a given state, starts the game and checks that the store
 * ends up equal to the shipped package. A state is made by writing files directly or by
 * EarlierRun, whose leftovers the next start then meets. ReachTheRoomWithAWholeStore gives the
 * verdict on the copy. The last two tests send a download from a local server through the
 * background queue instead.
 */
#include "engine/core/zip.h"
#include "journeys/journey.h"
#include "resources/background/background_res_manager.h"
#include "support/test_server.h"

namespace {

/// The game's road from whatever lies in its bundle store to the room.
class BundleStore : public Journey {
protected:
    static constexpr const char* BUNDLE = "mainapp/launch/launch.bundle";
    static constexpr const char* MANIFEST = "ResourcesManifest.cfg";
    static constexpr const char* FINISHED = "mainapp_CopyAllInitialFiles_IsFinished";

    Path Stored(const Path& file) const { return DataFolder() / "AssetBundle/mainapp" / file; }
    static Path Shipped(const Path& file) { return BuildFolder() / "package/AssetBundle/mainapp" / file; }

    void ReachTheRoomWithAWholeStore() {
        player.UntilScene("Game");
        EXPECT_EQ(player.Pref(FINISHED), Value(1));
        for (const char* file : {"AssetBundle", MANIFEST, BUNDLE}) {
            // Comparing inside EXPECT_TRUE makes a failure print the file's name and not the bytes
            // of two bundles.
            EXPECT_TRUE(files::Read(Stored(file)) == files::Read(Shipped(file))) << file;
        }
    }

    /// What an older version left, with a bundle that could not launch this one.
    void LeaveAnOlderStore() const {
        // Everything but the version stays as shipped, so that number alone marks this manifest as
        // older.
        Value manifest = Value::FromJson(*files::Read(Shipped(MANIFEST)));
        manifest.Set("Version", 1);
        files::Write(Stored(MANIFEST), manifest.ToJson());
        files::Write(Stored("AssetBundle"), *files::Read(Shipped("AssetBundle")));
        // An archive without entries: if a start kept it, the comparison with the shipped bundle
        // would fail.
        files::Write(Stored(BUNDLE), MakeZip({}, false));
    }
};

TEST_F(BundleStore, AFirstStartCopiesThePackAndASecondLeavesItAlone) {
    EarlierRun([&] { ReachTheRoomWithAWholeStore(); });
    // Equal contents would not betray a needless second copy, but a changed write time does.
    const auto copiedAt = last_write_time(Stored(BUNDLE));
    ReachTheRoomWithAWholeStore();
    EXPECT_EQ(last_write_time(Stored(BUNDLE)), copiedAt);
}

TEST_F(BundleStore, ADeletedBundleComesBack) {
    EarlierRun([&] { player.UntilScene("Game"); });
    // The removal succeeds only if the file was there, so this also proves that the first run had
    // stored it.
    ASSERT_TRUE(remove(Stored(BUNDLE)));
    ReachTheRoomWithAWholeStore();
}

TEST_F(BundleStore, AnOlderVersionIsReplaced) {
    LeaveAnOlderStore();
    ReachTheRoomWithAWholeStore();
}

TEST_F(BundleStore, AKillAtAnyStepOfTheCopyIsMadeGoodAtTheNextStart) {
    constexpr int FILES_COPIED = 3;
    for (int step = 0; step < FILES_COPIED; ++step) {
        SCOPED_TRACE(step);
        // The step before ended with a whole store, which would leave this one nothing to copy.
        remove_all(DataFolder());
        LeaveAnOlderStore();
        const auto copyPartly = [&] {
            player.Until("the copy", [&] { return player.Pref(FINISHED) == Value(0); });
            // The kill comes 0, 1 or 2 frames after the flag was seen at 0; the check below proves
            // that the copy was still unfinished then.
            player.RunFrames(step);
            EXPECT_EQ(player.Pref(FINISHED), Value(0));
        };
        EarlierRun(copyPartly, Ending::Killed);
        EarlierRun([&] { ReachTheRoomWithAWholeStore(); });
    }
}

TEST_F(BundleStore, ABackgroundArchiveArrivesAtTheNextStart) {
    using Queue = YUVEX::BackgroundResManager;
    const Path arrival = DataFolder() / "AssetBundle/kites/news.txt";
    EarlierRun([&] {
        // The server lives only as long as this run, so the next start has to find the archive on
        // disk.
        TestServer server;
        server.Route("/news.zip", {200, MakeZip({{"kites/news.txt", "new kites"}}, true)});
        player.UntilScene("Game");
        Queue::AddTask(server.Url("/news.zip"));
        Queue::Run();
        player.Until("the archive", [] { return !Queue::Instance()->HasTaskToRun(); });
    });
    EXPECT_FALSE(files::Exists(arrival));
    player.UntilScene("Game");
    EXPECT_EQ(files::Read(arrival), "new kites");
}

TEST_F(BundleStore, TheScreenIsKeptAwakeWhileAnArchiveDownloads) {
    using Queue = YUVEX::BackgroundResManager;
    // Each look draws a picture, so it is not waited for long.
    constexpr double PATIENCE = 2;
    const auto keptAwake = [&] { return player.Stats()["awake"].AsBool(); };
    TestServer server;
    server.Route("/news.zip", {200, MakeZip({{"kites/news.txt", "new kites"}}, true)});
    player.UntilScene("Game");
    EXPECT_FALSE(keptAwake());

    // Holding the reply before the task is queued keeps the download open while the screen is
    // looked at.
    server.Hold();
    Queue::AddTask(server.Url("/news.zip"));
    Queue::Run();
    player.Until("the screen kept awake", keptAwake, PATIENCE);
    server.Release();
    player.Until("the archive", [] { return !Queue::Instance()->HasTaskToRun(); });
    player.Until(
        "the screen free to sleep", [&] { return !keptAwake(); }, PATIENCE);
}

}  // namespace
