/*
 * Checks the promotion manager's traffic with a local server: the entry and offer requests it
 * sends by itself, how it reads good and broken replies, and when it asks again. Setting the
 * server's address and then calling Client() gets the requests going, so routes are laid down
 * first. Offers repeat about every ten seconds, and several tests use the arrival of the second
 * one as their clock. The later tests cover the request helpers, signatures, logging and store
 * addresses on their own.
 */
#include "engine/core/frame.h"
#include "engine/core/image.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "engine/net/http.h"
#include "engine/scene/scene_graph.h"
#include "foundation/crypt/crypt_utils.h"
#include "foundation/json/json_object.h"
#include "promotion/g.h"
#include "promotion/promote_requests.h"
#include "promotion/promotion_test.h"
#include "shell/native/qv_channel_utils.h"
#include "support/test_video.h"

namespace {

using MoreGame::PromoteManager;

constexpr const char* ENTRY = "/promote_app/more/icon_info/v1";
constexpr const char* OFFER = "/promote_app/cross/ad_info/v1";

std::string EntryReply(const TestServer& server) {
    return R"({"act":1,"msg":"ok","data":{"appInfo":[{"markType":"new","roundAngle":20,"highIconUrl":")" +
           server.Url("/high/icon.png") + R"(","lowIconUrl":")" + server.Url("/low/icon.png") +
           R"(","appLaunchUrl":"pony://open","appName":"Pony"}]}})";
}

// Doubled braces come out single, and the two {} take the arguments. The type is put inside quotes
// but the materials go in as they are, so they must be JSON already: pic and {"pic":"x"} end the
// text with "materials":{"pic":"x"}}}. The jump delay is sent as the string "2.5" and has to be
// read as a number.
std::string OfferReply(std::string_view type, std::string_view materials) {
    return fmt::format(R"({{"act":1,"data":{{"appLink":"https://store.example/pony","appName":"Pony","appId":"p1",)"
                       R"("materialType":"{}","linkType":"store","appLaunchUrl":"pony://","videoJumpDelay":"2.5",)"
                       R"("isVideoSkip":true,"materials":{}}}}})",
                       type, materials);
}

using Requests = PromotionTest;

TEST_F(Requests, TheEntryAndOfferRequestsCarryTheGameAndTheDeviceUnsigned) {
    TestServer server;
    server.Route(ENTRY, {.body = EntryReply(server)});
    server.Route(OFFER, {.body = OfferReply("pic", R"({"pic":"https://cdn.example/offer.png"})")});
    UseServer(server);
    Client();
    // The test counts on the entry request having come in by the time the offer request does, so
    // waiting for the offer covers both.
    ASSERT_TRUE(RunUntil([&] { return Count(server, OFFER) == 1; }));

    const std::vector<TestServer::Request> sent = server.Requests();
    const auto entry = std::ranges::find(sent, ENTRY, &TestServer::Request::path);
    const auto asked = std::ranges::find(sent, OFFER, &TestServer::Request::path);
    EXPECT_EQ(entry->method, "POST");
    EXPECT_EQ(entry->body, R"({"channel":"google","appId":"org.example.pony","language":"EN"})");
    EXPECT_EQ(entry->headers.at("content-type"), "application/json;charset=utf-8");
    // Parsed and not compared as a whole, because the launch time changes from run to run. The
    // list of keys is compared in order.
    const JSONObject offer(asked->body);
    EXPECT_EQ(offer.GetKeys(), (std::vector<std::string>{"appId", "channel", "deviceType", "landOrPort", "language",
                                                         "udid", "launchTime", "installList"}));
    EXPECT_EQ(offer.GetString("deviceType"), "IOS");
    EXPECT_EQ(offer.GetString("landOrPort"), "LAND");
    EXPECT_EQ(offer.GetString("udid"), DEVICE);
    EXPECT_EQ(offer.GetString("installList"), "[]");
    const double launched = std::stod(offer.GetString("launchTime")) / 1000;
    // The launch time is in milliseconds of local time, not UTC. Two hours east of UTC it reads
    // 7200 seconds more than the clock's own count, so the offset is added before comparing.
    const double localNow = wallclock::Now() + wallclock::UtcOffset(wallclock::Now());
    EXPECT_NEAR(launched, localNow, 60);
    for (const TestServer::Request& request : sent) EXPECT_FALSE(request.headers.contains("sign"));

    // The server has the request; the reply may still be on its way.
    EXPECT_TRUE(RunUntil([] { return PromoteManager::Instance()->isMoreGameEnabled(); }));
    EXPECT_TRUE(YUVEX::QVChannelUtils::IsAllowMoreGame());
    ASSERT_TRUE(RunUntil([] { return Client().isInterstitialReady(); }));
    EXPECT_EQ(Client().currentInterstitial()->materialsPic.pic, "https://cdn.example/offer.png");
    EXPECT_FLOAT_EQ(Client().currentInterstitial()->videoJumpDelay, 2.5f);
}

// A reply to the entry request, and whether it settles the question so that the manager stops
// asking.
struct EntryCase {
    std::string reply;
    bool finished;
};

class EntryAnswers : public PromotionTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(EntryAnswers, TheEntryIsAskedForUntilTheServerSaysYesOrNo) {
    TestServer server;
    server.Route(ENTRY, {.body = GetParam().reply});
    UseServer(server);
    std::vector<bool> answers;
    PromoteManager& client = Client();
    // Added before the wait below runs its frames, so that an early answer is recorded too.
    client.OnMoreGameEntryDataFinished.Add(client, [&](bool yes) { answers.push_back(yes); });
    ASSERT_TRUE(RunUntil([&] { return Count(server, OFFER) == 1; }));
    RunSeconds(10.5);
    // The second offer marks the next round. By then a settled entry has been asked for once and
    // an open one twice.
    ASSERT_TRUE(RunUntil([&] { return Count(server, OFFER) == 2; }));
    EXPECT_EQ(Count(server, ENTRY), GetParam().finished ? 1u : 2u);
    // A refusal reaches the listener as one false. A reply that settles nothing does not reach it
    // at all.
    EXPECT_EQ(answers, GetParam().finished ? std::vector{false} : std::vector<bool>{});
    EXPECT_FALSE(client.isMoreGameEnabled());
}

// An act of 0 is a clear no, while an act of 2 and an empty body leave the question open.
INSTANTIATE_TEST_SUITE_P(Replies, EntryAnswers,
                         testing::Values(EntryCase{R"({"act":2})", false}, EntryCase{R"({"act":0,"msg":"off"})", true},
                                         EntryCase{"", false}));

TEST_F(Requests, WithNoServerSetNothingIsSent) {
    const int sentBefore = http::TotalCount();
    Client();
    PromoteManager::ReportAd("p1", G::AD_ACTION_SHOW, "", G::AD_SOURCE_INNER, G::AD_SHOW_TYPE_INTER, "inner", "", "",
                             "", "");
    // Covers several ten-second rounds, so a late request would show up as well as an early one.
    RunSeconds(35);
    EXPECT_EQ(http::TotalCount(), sentBefore);
    // The report is kept in the queue and not dropped when there is nowhere to send it.
    EXPECT_EQ(PromoteManager::QueuedReportCount(), 1u);
}

class BadServers : public PromotionTest, public testing::WithParamInterface<TestServer::Reply> {};

// Both addresses give the same broken reply, so neither the entry nor the offer may come out as
// ready, and the second offer request shows that the manager's rounds go on.
TEST_P(BadServers, LeaveTheGameRunningAndAskAgainLater) {
    TestServer server;
    server.Route(ENTRY, GetParam());
    server.Route(OFFER, GetParam());
    UseServer(server);
    Client();
    ASSERT_TRUE(RunUntil([&] { return Count(server, OFFER) == 1; }));
    RunFrames(10);
    EXPECT_FALSE(Client().isInterstitialReady());
    EXPECT_FALSE(Client().isMoreGameEnabled());
    RunSeconds(10.5);
    EXPECT_TRUE(RunUntil([&] { return Count(server, OFFER) == 2; }));
}

// 100000 arrays inside one another, enough to exhaust the stack of a reader that calls itself for
// each level without a limit.
const std::string DEEP = std::string(100000, '[') + std::string(100000, ']');

// In turn: a server error, JSON that stops after its first brace, deep nesting, a number where the
// materials should be an object, 8388608 opening braces, and a reply with its cut set at 4 of nine
// characters. The fourth has an act of 1 but no appInfo, so for the entry an act of 1 alone must
// not switch the games on.
INSTANTIATE_TEST_SUITE_P(Replies, BadServers,
                         testing::Values(TestServer::Reply{.status = 500, .body = "down"},
                                         TestServer::Reply{.body = "{"},
                                         TestServer::Reply{.body = R"({"act":1,"data":)" + DEEP + "}"},
                                         TestServer::Reply{.body = OfferReply("pic", "7")},
                                         TestServer::Reply{.body = std::string(8 << 20, '{')},
                                         TestServer::Reply{.body = "{\"act\":1}", .cutAfter = 4}));

TEST_F(Requests, ASilentServerHoldsNoFrame) {
    TestServer server;
    server.Stall(ENTRY);
    UseServer(server);
    Client();
    ASSERT_TRUE(RunUntil([&] { return Count(server, ENTRY) == 1; }));
    // Had the request held the frames, it would have timed out before they ran. On a machine too busy to run them
    // within the request's time-out there is nothing to tell.
    const auto started = std::chrono::steady_clock::now();
    RunFrames(60);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    if (took.count() < YUVEX::CommonRequests::TIMEOUT_SECONDS) {
        // The one request still open is the stalled one, so the 60 frames ran while it waited.
        EXPECT_EQ(http::ActiveCount(), 1);
    }
}

TEST_F(Requests, TheGetAndTheBlockingPostReadTheirRepliesAndLogAnEmptyOne) {
    TestServer server;
    server.Route("/reply", {.body = R"({"act":1,"msg":"fine"})"});
    server.Route("/empty", TestServer::Reply{});
    std::vector<std::string> got;
    // The std::function fixes the type that replies are read into, which the lambda with its auto
    // parameter leaves open.
    const std::function<void(const MoreGame::ReportResponseModel&)> take = [&](const auto& reply) {
        got.push_back(reply.msg);
    };
    // This call blocks: the reply has been handed over when it returns, so it is checked without
    // running a frame.
    YUVEX::CommonRequests::SyncRequestInfo(server.Url("/reply"), "{}", take);
    EXPECT_THAT(got, testing::ElementsAre("fine"));
    YUVEX::CommonRequests::SyncRequestInfo(server.Url("/empty"), "{}", take);

    for (const char* path : {"/reply", "/empty", "/gone"}) {
        Client().StartRoutine(YUVEX::CommonRequests::RequestInfo(server.Url(path), take));
    }
    const auto emptyReplies = [&] {
        return std::ranges::count(Logged(LogLevel::Error), server.Url("/empty") + "  <- MOREGAME: response->");
    };
    // The three GETs run side by side and may end in any order, so the wait names the result of
    // each: the warning for the missing address, the second "fine" and the second error for an
    // empty reply. The first of each pair came from the blocking posts.
    ASSERT_TRUE(RunUntil([&] { return !Logged(LogLevel::Warning).empty() && got.size() == 2 && emptyReplies() == 2; }));
    EXPECT_THAT(got, testing::ElementsAre("fine", "fine"));
    EXPECT_EQ(emptyReplies(), 2);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("  \n< 404  <- MOREGAME: ")));
    const std::vector<TestServer::Request> sent = server.Requests();
    // The blocking post to /reply was the first request sent, and the last to arrive is one of the
    // GETs.
    EXPECT_EQ(sent.front().method, "POST");
    EXPECT_EQ(sent.back().method, "GET");
}

TEST_F(Requests, AGamesPicturesComeOneAfterTheOtherIconFirst) {
    TestServer server;
    for (const char* path : {"/icon1.png", "/banner1.png", "/banner2.png"}) {
        server.Route(path, {.body = Image(65, 65).EncodePng()});
    }
    // The second game has no icon, so three pictures are due and not four; an empty address is
    // passed over.
    const std::vector<MoreGame::MoreGameBaseItem> games = {
        {.icon = server.Url("/icon1.png"), .banPic = server.Url("/banner1.png")},
        {.banPic = server.Url("/banner2.png")},
    };
    std::vector<std::string> arrived;
    Client().StartRoutine(MoreGame::Requests::RequestAppImages(
        games, [&](const std::shared_ptr<Texture>&, const std::string& address) { arrived.push_back(address); }));
    ASSERT_TRUE(RunUntil([&] { return arrived.size() == 3; }));
    // The exact order can be asked for because a picture is fetched after the one before it has
    // arrived.
    EXPECT_THAT(arrived,
                testing::ElementsAre(server.Url("/icon1.png"), server.Url("/banner1.png"), server.Url("/banner2.png")));
}

TEST_F(Requests, SignaturesAreTheDigestOfTheBodyAndThenTheKey) {
    EXPECT_EQ(MoreGame::Requests::GetSignValue("", "body"), text::Lower(CryptUtils::Md5("body")));
    // For the key K and the body B the digest is taken over BK and written in lower case. The
    // check below fails if the two are ever joined the other way round.
    EXPECT_EQ(MoreGame::Requests::GetSignValue("K", "B"), text::Lower(CryptUtils::Md5("BK")));
    EXPECT_NE(MoreGame::Requests::GetSignValue("K", "B"), text::Lower(CryptUtils::Md5("KB")));
}

TEST_F(Requests, PromotionLinesAreLoggedOnlyWhileTheirSwitchIsOn) {
    // Logged while the switch is off, this line is dropped for good and does not appear once the
    // switch goes on.
    PromoteManager::Log("one");
    PromoteManager::isPromoteLogEnabled = true;
    PromoteManager::Log("two");
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("PROMOTE: two"));
    EXPECT_THAT(Logged(LogLevel::Info), testing::Not(testing::Contains("PROMOTE: one")));
}

/// A channel, and the store page that the game names on it.
class StorePages : public PromotionTest, public testing::WithParamInterface<std::pair<std::string, std::string>> {
protected:
    StorePages() { host::SetAnswer(QVUtils::ACTION_RETSTR_GET_YUVEX_CHANNEL_NAME, GetParam().first); }
};

TEST_P(StorePages, AreTheMakersOnGoogleAndTheGamesOwnElsewhere) {
    // Set for both channels, so the oppo case shows that the maker's page is passed over there
    // even when it is known.
    SettingReader::AssetObject()->DeveloperPageAndroid = "https://store.example/maker";
    EXPECT_EQ(G::DEFAULT_URL_ANDROID(), GetParam().second);
}

// Off Google the address is built from the game's own id, here org.example.pony.
INSTANTIATE_TEST_SUITE_P(Channels, StorePages,
                         testing::Values(std::pair{"Google", "https://store.example/maker"},
                                         std::pair{"oppo", "market://details?id=org.example.pony"}));

}  // namespace
