/*
 * Drives the background download queue and single tasks from an added address to files in the
 * store. Run downloads and unpacks but holds the result back; CheckTaskFinished later moves it
 * into the store and runs the task's command. Progress is saved in a JSON file, which the tests
 * read back or write by hand to imitate an earlier session.
 */
#include "engine/core/folders.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/core/zip.h"
#include "foundation/crypt/crypt_utils.h"
#include "resources/background/background_res_manager.h"
#include "resources/store_fixture.h"

namespace {

using Queue = YUVEX::BackgroundResManager;
using State = YUVEX::BackgroundDownloadTask::TaskState;

class BackgroundTasks : public StoreTest {
protected:
    static const YUVEX::BackgroundDownloadTask& Task(int index) { return Queue::Instance()->Tasks().at(index); }
    // Reads the list from the disk, so it shows what a restart would find rather than the tasks in
    // memory.
    static Value SavedTasks() { return Value::FromJson(*files::Read(Queue::TASK_INFO_FILE()))["tasks"]; }
};

TEST_F(BackgroundTasks, AnArchiveWaitsUnpackedAndIsThenMovedInAndItsCommandRun) {
    const std::string archive = MakeZip({{"top.txt", "top"}, {"kites/red/red", "red"}}, true);
    server.Serve("/updates/kites.zip", {.body = archive});
    // The repeated address and the empty one add nothing: the saved list below has a single task.
    for (const auto& url : {server.Url("/updates/kites.zip"), server.Url("/updates/kites.zip"), std::string()}) {
        Queue::AddTask(url, "fly");
    }
    Queue::Run();
    Await([] { return Task(0).state() == State::ToBeCopied; });
    EXPECT_FALSE(files::Exists(store::PATH() + "/top.txt"));
    // The address is saved without its last part, which becomes fileName, and the MD5 is that of
    // the downloaded archive.
    EXPECT_EQ(SavedTasks().ToJson(),
              fmt::format(R"([{{"url":"{}","md5":"{}","luaCmd":"fly","fileName":"kites.zip",)"
                          R"("downloadedTime":"{}","deployedTime":"","_state":2}}])",
                          server.Url("/updates/"), CryptUtils::Md5(archive), Task(0).downloadedTime));

    RunSeconds(6);
    std::string command;
    Queue::SetLuaExecutor([&](const std::string& given) { command = given; });
    RunToEnd(Queue::CheckTaskFinished());
    Files stored = Tree(store::PATH());
    // The task list lives inside the store, so it is taken out before the exact comparison, which
    // also proves that the archive is gone.
    stored.erase("background/task_info.json");
    EXPECT_EQ(stored, (Files{{"top.txt", "top"}, {"kites/red/red", "red"}}));
    EXPECT_EQ(command, "fly");
    EXPECT_EQ(SavedTasks().AsList()[0]["_state"], 4);
}

// Nothing is served at this address, so the first request fails and the next one must come at
// least 4.9 seconds of frame time later.
TEST_F(BackgroundTasks, AFailedDownloadIsTriedAgainOnlyAfterAPause) {
    Queue::AddTask(server.Url("/kites.zip"));
    Queue::Run();
    Await([&] { return !TakeRequests().empty(); });
    const double firstTry = frame::Time();
    Await([&] { return !TakeRequests().empty(); });
    EXPECT_GE(frame::Time() - firstTry, 4.9);
}

TEST_F(BackgroundTasks, ABadArchiveLeavesNoHalfTree) {
    const std::string sound = MakeZip({{"a", "first"}, {"b", "second"}}, false);
    // One archive has a sound entry before one that climbs out of the folder, one has bytes
    // changed after it was made, and one is no zip. Not even the sound first entry may remain.
    for (const std::string& archive : {MakeZip({{"a", "first"}, {"b/../../../../escaped", "x"}}, false),
                                       text::Replace(sound, "second", "SECOND"), std::string("no zip")}) {
        server.Route("/bad.zip", {200, archive});
        YUVEX::BackgroundDownloadTask task(server.Url("/bad.zip"));
        RunToEnd(task.Run(State::ToBeCopied, true));
        EXPECT_EQ(task.state(), State::ToBeUncompressed);
        EXPECT_THAT(Tree(store::PATH()), testing::ElementsAre(testing::Key("background/bad.zip"),
                                                              testing::Key("background/task_info.json")));
        EXPECT_FALSE(files::Exists(folders::Data() / "escaped"));

        // An archive that no longer matches its download sends the task back to downloading.
        files::Write(task.FileFullName(), "changed on the disk");
        EXPECT_FALSE(task.CheckFileStateRight());
        EXPECT_EQ(task.state(), State::ToBeDownloaded);
    }
}

TEST_F(BackgroundTasks, AtStartUpFailuresAreSkippedAndHostileNamesRefused) {
    files::Write(folders::Data() / "kept", "kept");
    files::Write(Queue::BG_RES_ROOT() + "unzipped/new", "new");
    files::Write(Queue::TASK_INFO_FILE(), R"({"tasks": [
        {"fileName": "../../kept", "_state": 2}, {"fileName": "", "_state": 2},
        {"fileName": "a.zip", "luaCmd": "no hook", "_state": 2}, {"fileName": "b.zip", "_state": 2}]})");
    RunToEnd(Queue::CheckTaskFinished());
    EXPECT_LT(frame::Time(), 1);
    EXPECT_TRUE(files::Exists(folders::Data() / "kept") && files::Exists(store::PATH() + "/new"));
    EXPECT_EQ(SavedTasks().AsList().size(), 2u);
    // Both tasks were saved in state 2, but there is one unzipped tree. The first gets past the
    // move and stops at its command, which has no executor; the second drops back to unpacking.
    EXPECT_EQ(Task(0).state(), State::ToBeExecuted);
    EXPECT_EQ(Task(1).state(), State::ToBeUncompressed);
}

}  // namespace
