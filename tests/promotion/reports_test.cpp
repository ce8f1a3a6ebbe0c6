/*
 * Checks how ad reports are queued, signed, sent and kept across a restart. Record puts a report
 * in a static queue; once Client() has brought the manager up, passing time sends the queue in
 * batches to the loopback server, whose requests the tests read back. Waiting reports are also
 * stored as one preference text with "+++" after each, which the tests read, clear or write by
 * hand.
 */
#include <cstdlib>

#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "engine/scene/scene_graph.h"
#include "foundation/crypt/crypt_utils.h"
#include "foundation/json/json_object.h"
#include "promotion/g.h"
#include "promotion/promotion_test.h"
#include "support/environment.h"

namespace {

using MoreGame::PromoteManager;

constexpr const char* REPORTS = "/v2/promo";

// The picture address holds a plus on purpose: it must come back intact from the parsed report
// although the body may hold no raw plus.
void Record(const std::string& promoteAppId) {
    PromoteManager::ReportAd(promoteAppId, G::AD_ACTION_CLICK, "https://cdn.example/a+b.png", G::AD_SOURCE_INNER,
                             G::AD_SHOW_TYPE_INTER, "inner", "", "", "", "https://cdn.example/a+b.png");
}

using Reports = PromotionTest;

TEST_F(Reports, GoOutSignedInBatchesOfFive) {
    TestServer server;
    server.Route(REPORTS, {.body = R"({"act":1})"});
    UseServer(server);
    for (int i = 0; i < 7; ++i) Record("game+++" + std::to_string(i));
    Client();
    RunSeconds(10.5);
    ASSERT_TRUE(RunUntil([&] { return Count(server, REPORTS) == 5; }));
    // Ten more frames give a sixth request the chance to arrive too early.
    RunFrames(10);
    EXPECT_EQ(Count(server, REPORTS), 5u);
    RunSeconds(10.5);
    ASSERT_TRUE(RunUntil([&] { return Count(server, REPORTS) == 7; }));

    std::vector<std::string> sent;
    for (const TestServer::Request& request : server.Requests()) {
        if (request.path != REPORTS) continue;
        // The signature is the lower-case MD5 of the body followed by the bundle name. It is
        // computed here over the received bytes, so a body changed after signing would not match.
        EXPECT_EQ(request.headers.at("sign"), text::Lower(CryptUtils::Md5(request.body + BUNDLE)));
        const JSONObject report(request.body);
        EXPECT_EQ(
            report.GetKeys(),
            (std::vector<std::string>{"udid", "appId", "promoteAppId", "deviceType", "channel", "version", "actionType",
                                      "adSource", "adShowType", "entranceSource", "pictureId", "videoName", "videoId",
                                      "pictureName", "adLocation", "localTime", "localTimeZone"}));
        EXPECT_EQ(report.GetString("udid"), DEVICE);
        EXPECT_EQ(report.GetString("deviceType"), "IOS");
        EXPECT_EQ(report.GetString("version"), "1.2.0");
        EXPECT_EQ(report.GetString("pictureId"), "https://cdn.example/a+b.png");
        EXPECT_TRUE(wallclock::FromText(report.GetString("localTime")));
        EXPECT_EQ(request.body.find('+'), std::string::npos);
        sent.push_back(report.GetString("promoteAppId"));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"game+++0", "game+++1", "game+++2", "game+++3", "game+++4", "game+++5",
                                              "game+++6"}));
    EXPECT_EQ(PromoteManager::QueuedReportCount(), 0u);
}

// This report carries its own key and runs directly as a routine, so it is signed with "key"
// instead of the bundle name and never enters the queue.
TEST_F(Reports, OneCanGoOutAtOnceBesideTheQueue) {
    TestServer server;
    server.Route(REPORTS, {.body = R"({"act":1})"});
    UseServer(server);
    Client().StartRoutine(MoreGame::Report::ReportAd("key", "u1", "org.example.other", "p1", "IOS", "oppo", "2.0",
                                                     G::AD_ACTION_SHOW, G::AD_SOURCE_INNER, G::AD_SHOW_TYPE_INTER,
                                                     "https://cdn.example/p.png", "inner"));
    ASSERT_TRUE(RunUntil([&] { return Count(server, REPORTS) == 1; }));
    const std::vector<TestServer::Request> requests = server.Requests();
    const auto sent = std::ranges::find(requests, REPORTS, &TestServer::Request::path);
    EXPECT_EQ(sent->headers.at("sign"), text::Lower(CryptUtils::Md5(sent->body + "key")));
    const JSONObject report(sent->body);
    EXPECT_EQ(report.GetString("udid"), "u1");
    EXPECT_EQ(report.GetString("appId"), "org.example.other");
    EXPECT_EQ(report.GetString("channel"), "oppo");
    EXPECT_EQ(report.GetString("pictureId"), "https://cdn.example/p.png");
    EXPECT_EQ(report.GetString("pictureName"), "");
    EXPECT_EQ(report.GetString("localTimeZone"), PromoteManager::LocalTimeZone(wallclock::Now()));
    EXPECT_EQ(PromoteManager::QueuedReportCount(), 0u);
}

TEST_F(Reports, SurviveARestartWholeAndInOrder) {
    Client();
    RunFrames();
    Record("first+++");
    Record("second");
    Client().DestroySelf();
    RunFrames();
    EXPECT_EQ(PromoteManager::QueuedReportCount(), 0u);

    PromoteManager::InitReportLog();
    ASSERT_EQ(PromoteManager::QueuedReportCount(), 2u);
    // With the old text deleted, what is read next must have been written by SaveReportLog.
    prefs::Delete(PromoteManager::MORE_GAME_REPORT_EVENT);
    PromoteManager::SaveReportLog();
    const std::vector<std::string> stored =
        text::Split(prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT), "+++");
    // Two reports split into three pieces because the last separator leaves an empty one. The
    // pluses in "first+++" add no piece, since they are stored escaped.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(JSONObject(stored[0]).GetString("promoteAppId"), "first+++");
    EXPECT_EQ(JSONObject(stored[1]).GetString("promoteAppId"), "second");
}

// The pause comes before the client has had a frame. Saving a queue that is not loaded yet would
// overwrite both stored reports.
TEST_F(Reports, APauseBeforeTheFirstFrameKeepsTheStoredReports) {
    prefs::SetString(PromoteManager::MORE_GAME_REPORT_EVENT, R"({"a":1}+++{"b":2}+++)");
    Client();
    SceneGraph::AnnouncePause(true);
    RunFrames(2);
    EXPECT_EQ(prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT), R"({"a":1}+++{"b":2}+++)");
    EXPECT_EQ(PromoteManager::QueuedReportCount(), 2u);
}

TEST_F(Reports, AFullQueueDropsTheOldest) {
    // The bound is inclusive, so one report too many goes in; report 0 is pushed out and 1 is left
    // at the front.
    for (size_t i = 0; i <= PromoteManager::SaveMaxNum; ++i) Record(std::to_string(i));
    EXPECT_EQ(PromoteManager::QueuedReportCount(), PromoteManager::SaveMaxNum);
    PromoteManager::SaveReportLog();
    const std::string stored = prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT);
    EXPECT_EQ(JSONObject(stored.substr(0, stored.find("+++"))).GetString("promoteAppId"), "1");
}

TEST_F(Reports, WithNoServerTheQueueWaitsAndIsStoredOnceForEachChange) {
    Client();
    RunFrames();
    Record("one");
    int saves = 0;
    // Emptying the preference before each wait makes any later text proof of a save. The first
    // wait stores the new report, the second finds no change, so the sum is 1.
    prefs::SetString(PromoteManager::MORE_GAME_REPORT_EVENT, "");
    RunSeconds(10.5);
    saves += !prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT).empty();
    prefs::SetString(PromoteManager::MORE_GAME_REPORT_EVENT, "");
    RunSeconds(10.5);
    saves += !prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT).empty();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(PromoteManager::QueuedReportCount(), 1u);
}

TEST(ReportZones, TheOffsetIsGivenInWholeHours) {
    // POSIX zone strings count hours west of Greenwich, so the signs turn round: EST5 is -05:00.
    // Minutes are cut off towards zero, so 3:30 west gives -03:00, not -04:00.
    const std::pair<const char*, const char*> zones[] = {
        {"UTC", "+00:00"}, {"EST5", "-05:00"}, {"AEST-10", "+10:00"}, {"IST-5:30", "+05:00"}, {"NST3:30", "-03:00"}};
    ScopedVariable timeZone("TZ", "UTC");
    for (const auto& [zone, text] : zones) {
        timeZone.Set(zone);
        EXPECT_EQ(PromoteManager::LocalTimeZone(1.7e9), text) << zone;
    }
}

}  // namespace
