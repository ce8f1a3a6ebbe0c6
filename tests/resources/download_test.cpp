/*
 * Checks the download of single files and, built on that, of an extra resource and of a pool of
 * bundles. A transfer runs on a worker and writes to a ".download" file beside the target; a
 * usable partial file is resumed by range, and the finished one replaces the target. The tests
 * start a transfer, let the loopback server cut, stall or refuse it, wait for its end and then
 * compare error code, requests and folder contents.
 */
#include "engine/core/names.h"
#include "engine/core/workers.h"
#include "engine/platform/awake.h"
#include "resources/downloads/asset_bundle_downloader.h"
#include "resources/downloads/extend_res_manager.h"
#include "resources/store_fixture.h"
#include "support/environment.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class Download : public StoreTest {
protected:
    // The range header expected in ExpectResumesToTheSameBytes spells this number out, so the two
    // must change together.
    static constexpr size_t CUT = 30'000;

    // The callbacks use the fixture.
    ~Download() override { workers::JoinAll(); }

    // The received count starts again with each transfer, but the error count runs on through a
    // test until the test itself resets it.
    void Start(const std::string& name = "file", int speedLimit = 0) {
        received = 0;
        const auto notify = [this](auto&, int64_t bytes, float, float) { received += bytes; };
        const auto error = [this](auto&) { ++errors; };
        download->Start(target, name, 0, notify, error, speedLimit);
    }

    // Joining the workers after the transfer is done makes sure that no callback is still running
    // when the counters are read.
    std::string Outcome() {
        Await([&] { return download->isDone(); });
        workers::JoinAll();
        return NameOf(download->errorCode());
    }

    std::string Fetch(const std::string& name = "file") {
        Start(name);
        return Outcome();
    }

    // Returns while the connection is still open and exactly CUT bytes have come in, so what the
    // caller does next happens in mid-transfer.
    void StartAndStall() {
        server.Serve("/file", {.body = content, .cutAfter = CUT, .stalls = true});
        Start();
        Await([&] { return received == CUT; });
    }

    // Needs a partial file of CUT bytes in the target folder. Old requests are dropped first so
    // that the last one seen is the resumed one.
    void ExpectResumesToTheSameBytes() {
        TakeRequests();
        server.Serve("/file", {.body = content});
        EXPECT_EQ(Fetch(), "None");
        EXPECT_EQ(TakeRequests().back().headers["range"], "bytes=30000-");
        // Just the missing 70,000 bytes may be transferred; a download from the start would count
        // 100,000.
        EXPECT_EQ(received, std::ssize(content) - CUT);
        EXPECT_TRUE(Tree(target) == (Files{{"file", content}}));
    }

    const std::string content = Noise(100'000);
    const Path target = folder.path / "target";
    std::shared_ptr<WebRequestDownload> download = WebRequestDownload::Create(server.Url("/"));
    // The callbacks can run on a worker while the test reads the counters, hence the atomics.
    std::atomic<int64_t> received = 0;
    std::atomic<int> errors = 0;
};

TEST_F(Download, AWholeFileReplacesTheOldOneWithOrWithoutALength) {
    for (const bool tellsLength : {true, false}) {
        files::Write(target / "file", "old");
        server.Serve("/file", {.body = content, .tellsLength = tellsLength});
        EXPECT_EQ(Fetch(), "None");
        EXPECT_TRUE(Tree(target) == (Files{{"file", content}}));
        auto headers = TakeRequests().at(0).headers;
        // A date in year 1 is older than any file, so the server has no ground to answer that
        // nothing changed.
        EXPECT_EQ(headers["if-modified-since"], "Mon, 01 Jan 0001 00:00:00 GMT");
        // Without content encoding, lengths and ranges count the bytes of the file itself.
        EXPECT_EQ(headers["accept-encoding"], "identity");
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(Download, ACutConnectionKeepsTheGoodFileAndResumesByRange) {
    // The trailer holds a local time, so the zone is pinned to two hours ahead of UTC to make the
    // expected digits the same on every machine.
    const ScopedVariable timeZone("TZ", "EAST-2");
    files::Write(target / "file", "good");
    server.Serve("/file", {.body = content, .cutAfter = CUT});
    EXPECT_EQ(Fetch(), "UnmatchedLength");
    // 2027-01-05 11:00:00, in ticks.
    const std::string trailer = "00000000000000639347436000000000";
    // A partial file is the received bytes followed by 32 digits, a tick count of 100 nanoseconds
    // each, padded with zeros.
    EXPECT_EQ(files::Read(target / "file.download")->substr(CUT), trailer);
    EXPECT_EQ(files::Read(target / "file"), "good");
    ExpectResumesToTheSameBytes();
}

TEST_F(Download, APartialFileIsDroppedWhenItCannotBeTrusted) {
    // With no length announced, the cut shows as a plain download error rather than as an
    // unmatched length.
    server.Serve("/file", {.body = content, .cutAfter = CUT, .tellsLength = false});
    EXPECT_EQ(Fetch(), "DownloadError");
    // The file on the server now has another date, so the old 30,000 bytes must not be joined to
    // it; the new body is taken whole.
    server.Serve("/file", {.body = "changed"}, "Wed, 06 Jan 2027 09:00:00 GMT");
    EXPECT_EQ(Fetch(), "None");
    EXPECT_EQ(Tree(target), (Files{{"file", "changed"}}));

    files::Write(target / "file.download", content);
    EXPECT_EQ(Fetch(), "None") << "no trailer";
    EXPECT_EQ(Tree(target), (Files{{"file", "changed"}}));

    files::Write(target / "file.download", "part" + std::string(32, '0'));
    // Four bytes are on the disk, so the rest should begin at byte 4. This reply begins at byte 2,
    // and appending it would give "partrest".
    server.Route("/file", {206, "rest", {{"Content-Range", "bytes 2-5/6"}}});
    EXPECT_EQ(Fetch(), "DownloadError") << "another range";
    EXPECT_EQ(Tree(target), (Files{{"file", "changed"}}));
}

TEST_F(Download, EachRefusalEndsOnceWithItsCodeAndLeavesNothing) {
    const std::pair<TestServer::Reply, const char*> cases[] = {
        {{404, "gone"}, "NotFound"},
        {{403}, "Forbidden"},
        {{500, "sorry"}, "NoResponse"},
        {{304}, "NoResponse"},
        {{302, "", {{"Location", "file:///etc/passwd"}}}, "DownloadError"},
    };
    for (const auto& [reply, code] : cases) {
        server.Route("/file", reply);
        EXPECT_EQ(Fetch(), code) << reply.status;
        // The exchange checks that the error was reported exactly once and clears the count for
        // the next case.
        EXPECT_EQ(errors.exchange(0), 1);
        EXPECT_EQ(TakeRequests().size(), 1u);
    }
    files::Write(target / "file.download", "part" + std::string(32, '0'));
    server.Route("/file", {304});
    EXPECT_EQ(Fetch(), "Abort") << "304 to a range";

    TakeRequests();
    // These names are refused before anything is sent, as the empty request list below shows; so
    // is a base address that is not on the web.
    for (const char* name : {"", "../escaped", "/tmp/escaped"}) EXPECT_EQ(Fetch(name), "NoResponse");
    download = WebRequestDownload::Create("file:///etc/");
    EXPECT_EQ(Fetch("passwd"), "NoResponse");
    EXPECT_TRUE(TakeRequests().empty() && Tree(target).empty());
}

TEST_F(Download, ASilentServerTimesOutBeforeOrWithinItsReply) {
    const auto outcomeAsTimePasses = [&] {
        // Each look first moves the clock on by a second, so the time-out of 30 seconds or more
        // comes without a real wait.
        Await([&] { return clock->Sleep(std::chrono::seconds(1)), download->isDone(); });
        return Outcome();
    };
    server.Stall("/file");
    Start();
    // Time may pass only once the request has arrived, so that it is the silence before the reply
    // that times out.
    Await([&] { return !TakeRequests().empty(); });
    EXPECT_EQ(outcomeAsTimePasses(), "TimeOut");
    EXPECT_GE(clock->Now().count(), 30);
    EXPECT_TRUE(Tree(target).empty());

    StartAndStall();
    EXPECT_EQ(outcomeAsTimePasses(), "TimeOut");
    ExpectResumesToTheSameBytes();
}

TEST_F(Download, CancellingAbortingAndQuittingLeaveAFileThatResumes) {
    StartAndStall();
    download->Cancel();
    EXPECT_EQ(Outcome(), "Cancel");
    ExpectResumesToTheSameBytes();

    StartAndStall();
    download->Cancel();
    // Abort ends the download at once, without waiting for the worker. The two errors counted
    // below are one for each transfer given up so far.
    download->Abort();
    EXPECT_TRUE(download->isDone());
    ExpectResumesToTheSameBytes();
    EXPECT_EQ(errors, 2) << "the end of a transfer that was given up is not heard";

    StartAndStall();
    // The running downloader loses its owner here, and the join waits until its worker has wound
    // up and left a file that can be resumed.
    download = WebRequestDownload::Create(server.Url("/"));
    workers::JoinAll();
    ExpectResumesToTheSameBytes();
}

TEST_F(Download, TheScreenStaysAwakeUntilTheLastDownloadEndsHoweverItEnds) {
    const auto keptAwake = [] {
        RunFrames();
        return awake::IsKept();
    };
    StartAndStall();
    EXPECT_TRUE(keptAwake());

    const auto other = WebRequestDownload::Create(server.Url("/"));
    server.Serve("/other", {.body = content});
    other->Start(target, "other");
    Await([&] { return other->isDone(); });
    // A start that is refused must not count as a download that ended, or it would let the screen
    // sleep while the stalled one still runs.
    other->Start(target, "../refused");
    EXPECT_EQ(NameOf(other->errorCode()), "NoResponse");
    EXPECT_TRUE(keptAwake()) << "the first one still runs";

    download->Cancel();
    EXPECT_EQ(Outcome(), "Cancel");
    EXPECT_FALSE(keptAwake());
}

TEST_F(Download, TheSpeedLimitSlowsItDown) {
    server.Serve("/file", {.body = content});
    Start("file", 20);
    EXPECT_EQ(Outcome(), "None");
    // The limit is in units of 1024 bytes a second: 100,000 / 1024 / 20 is about 4.88 seconds on
    // the clock.
    EXPECT_NEAR(clock->Now().count(), 100'000 / 1024.0 / 20, 0.2);
}

TEST_F(Download, AnExtraResourceLandsInItsFolder) {
    server.Serve("/extras/song one", {.body = "la"});
    // The file name, space included, is taken from the target path and added to the address.
    ExtendResManager::Instance()->ExtendResInfoDic["song"] = {server.Url("/extras/"), target / "songs/song one"};
    RunToEnd(ExtendResManager::Instance()->DownloadOne("song"));
    EXPECT_EQ(Tree(target), (Files{{"songs/song one", "la"}}));
}

TEST_F(Download, APoolSettlesEveryBundleWhateverHappensToTheOthers) {
    PackContents pack{"kites"};
    std::vector<std::string> wanted{"kites/unlisted"};
    for (int index = 0; index < 24; ++index) {
        pack.bundles.push_back(TextBundle("kites", std::to_string(index), Noise(5000 + index)));
        // Bundles with an odd number are served as ".7z" archives, so both ways of delivery run
        // through the same pool.
        pack.bundles.back().compressed = index % 2 == 1;
        wanted.push_back(pack.bundles.back().name);
    }
    const Files made = MakePack(pack);
    for (const auto& [path, bytes] : made) server.Serve("/" + path, {.body = bytes});
    // Three bundles fail in different ways: an error reply, an archive that arrives complete but
    // is truncated, and a cut connection. With the unlisted name, 4 of the 25 wanted fail and 21
    // succeed.
    server.Route("/kites/2/2", {500});
    server.Serve("/kites/3/3.7z", {.body = made.at("kites/3/3.7z").substr(0, 2000)});
    server.Serve("/kites/4/4", {.body = made.at("kites/4/4"), .cutAfter = 10});
    files::Write(target / "kites/3/3", "good");

    const auto manifest = ResourcesManifest::LoadContent(made.at("ResourcesManifest.cfg"));
    const auto bundles = AssetBundleDownloader::Create(server.Url("/"), 4);
    bundles->Start(target, wanted, manifest);
    Await([&] { return bundles->IsDone(); });
    EXPECT_EQ(bundles->ErrorCode(), emErrorCode::DownloadFailed);
    EXPECT_THAT(bundles->FailedDownloads(),
                UnorderedElementsAre("kites/unlisted", "kites/2/2", "kites/3/3", "kites/4/4"));
    EXPECT_EQ(bundles->CompleteDownloads().size(), 21u);
    for (const auto& name : bundles->CompleteDownloads()) EXPECT_TRUE(files::Read(target / name) == made.at(name));
    // The broken archive has neither replaced the good file nor been left beside it.
    EXPECT_EQ(Tree(target / "kites/3"), (Files{{"3", "good"}}));

    // The same downloader again, with a name that its pool has seen, straight after a run that is cut off.
    bundles->Start(target, wanted, manifest);
    bundles->Cancel();
    bundles->Start(target, {"kites/23/23"}, manifest);
    Await([&] { return bundles->IsDone(); });
    EXPECT_THAT(bundles->CompleteDownloads(), ElementsAre("kites/23/23"));
    // The sizes must cover the new run alone; anything carried over from the cancelled one would
    // make them differ.
    EXPECT_EQ(bundles->CompletedSize(), bundles->TotalSize());
    EXPECT_FALSE(bundles->IsFailed());
}

}  // namespace
