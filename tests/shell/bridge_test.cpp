/*
 * Exercises the bridge between the game and its host in both directions. Host messages go through
 * Native_Callback or a queue emptied by the next frame, and end as events, broadcasts or a call of
 * the latest callback. Requests of the game are recorded as text, and its questions are answered
 * by numbered answers that a test, a file in the package or the desktop defaults supply. Most
 * tests set answers or send messages and then look at the events, the recorded calls or the state
 * of the sound.
 */
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/folders.h"
#include "engine/scene/scenes.h"
#include "shell/channel/common.h"
#include "shell/channel/common_template.h"
#include "shell/native/qv_ad_utils.h"
#include "shell/native/qv_channel_utils.h"
#include "shell/qv_sound_2d.h"
#include "shell/shell_test.h"
#include "support/environment.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using YUVEX::QVChannelUtils;

namespace {

using Bridge = ShellTest;

struct Greeter : Component {
    // Only what is registered here can be called by name from a broadcast. Describe itself is not,
    // which the broadcast test relies on.
    static void Describe(Type<Greeter>& type) { type.Action("Greet", &Greeter::Greet); }
    void Greet(const std::string& whom) { greeted.push_back(whom); }

    std::vector<std::string> greeted;
};

}  // namespace

TEST_F(Bridge, MessagesArriveInOrderInTheNextFrame) {
    std::vector<std::string> heard;
    application->onApplicationDidEnterBackground.Add([&] { heard.push_back("away"); });
    application->onApplicationWillEnterForeground.Add([&] { heard.push_back("back"); });
    application->onMoreGameEventCallback.Add([&](MoreGameEvent event) { heard.push_back(NameOf(event)); });
    // The first call brings no "back", since the list below begins with "away".
    host::SetFocused(true);
    host::SetFocused(false);
    host::Send(70);
    host::SetFocused(true);
    host::Send(16);
    // Nothing may be heard inside the host's own calls. The queue waits for the frame, in which
    // message 70 keeps its place between the two changes of focus.
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("away", "Selected", "back"));
    EXPECT_TRUE(app::IsQuitRequested());
}

TEST_F(Bridge, AVideoSilencesTheGameAndUnlocksItsKeyOnlyWithAReward) {
    std::vector<std::pair<std::string, bool>> closes;
    Object hearing;
    QVUtils::OnGetFreeRewardVideoClose.Add(
        hearing, [&](const std::string& key, int) { closes.emplace_back(key, QVUtils::IsGetFreeUnlocked(key)); });
    // A message has three parts split by "#$#": a number, a value and an action. Here the first
    // two are empty and the action is 53, the reward.
    QVUtils::Native_Callback("#$##$#53");
    EXPECT_TRUE(QVUtils::IsGetFreeUnlocked(""));

    QVUtils::Native_Callback("0#$##$#54");
    EXPECT_EQ(audio::ListenerVolume(), 0);
    // Action 55 closes the video, brings the sound back and keeps the value "abc" as the source.
    QVUtils::Native_Callback("7#$#abc#$#55");
    EXPECT_EQ(audio::ListenerVolume(), 1);
    EXPECT_EQ(QVUtils::rewardedVideoSource, "abc");

    QVUtils::ClearGetFreeUnlocked();
    // Closing a video must not undo the player's own mute, so the volume stays 0 this time.
    QVSound2D::SetMute(true);
    QVUtils::Native_Callback("0#$##$#55");
    EXPECT_EQ(audio::ListenerVolume(), 0);
    // The key is looked up inside the handler, so the unlock must be in place before the close is
    // announced. The second close had no reward.
    EXPECT_THAT(closes, ElementsAre(std::pair("", true), std::pair("", false)));
}

TEST_F(Bridge, AMalformedMessageDoesNothing) {
    bool heard = false;
    // Waits for an answer to action 30, so that a malformed message passed on by mistake would be
    // noticed.
    QVUtils::CallAction_Void_Callback(30, 1, "", [&](int, const std::string&) { heard = true; });
    Object hearing;
    QVUtils::OnAdsClick.Add(hearing, [&](int) { heard = true; });
    // Dropped without a log entry: no parts, two parts, four parts, and a broadcast without the
    // comma after its method name.
    for (const char* ignored : {"", "0#$#16", "0#$#a#$#b#$#16", "0#$#NoComma#$#56"}) QVUtils::Native_Callback(ignored);
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
    // Logged as errors, one each: a number that is none, an action with a fraction, an action too
    // large for 32 bits and a value that should be numeric.
    for (const char* logged : {"x#$##$#16", "0#$##$#16.0", "0#$##$#99999999999", "0#$#many|here#$#122"}) {
        QVUtils::Native_Callback(logged);
    }
    EXPECT_THAT(Logged(LogLevel::Error), SizeIs(4));
    EXPECT_FALSE(heard);
    // Several of the messages carry action 16, which quits the application when it is well formed.
    EXPECT_FALSE(app::IsQuitRequested());
}

TEST_F(Bridge, WhatIsNoEventGoesToTheLatestCallback) {
    std::vector<std::string> heard;
    QVUtils::CallAction_Void_Callback(30, 1, "", [&](int tag, const std::string& value) {
        // Replaces the callback while it is running. The lines after this still use its captures
        // and arguments, so the bridge has to keep the running one alive until it returns.
        QVUtils::CallAction_Void_Callback(30, 2, "", nullptr);
        heard.push_back(fmt::format("{} {}", tag, value));
    });
    // Action 144 is an event and passes the callback by. The third message reaches the empty
    // callback set by the second, and nothing happens.
    for (const char* message : {"1#$#event#$#144", "1#$#answer#$#30", "2#$#late#$#30"})
        QVUtils::Native_Callback(message);
    EXPECT_THAT(heard, ElementsAre("1 answer"));
}

TEST_F(Bridge, ABroadcastReachesDescribedActionsOfActiveNodes) {
    RegisterComponents<Greeter>();
    Greeter& awake = Node::Create("Awake").Add<Greeter>();
    Greeter& asleep = Node::Create("Asleep").Add<Greeter>();
    asleep.Owner().SetActive(false);
    // Only the first comma separates the method from its argument, so Greet receives "a,b".
    QVUtils::Native_Callback("0#$#Greet,a,b#$#56");
    QVUtils::Native_Callback("0#$#Describe,#$#56");
    EXPECT_THAT(awake.greeted, ElementsAre("a,b"));
    EXPECT_THAT(asleep.greeted, IsEmpty());
}

TEST_F(Bridge, RequestsCarryTheirArgumentsAsTheHostExpects) {
    // The blanks and the line break around the address are trimmed before it is sent.
    QVUtils::OpenURL("  x:y\n", true);
    QVUtils::FirstTimeRating("T", "M", "U");
    QVUtils::ShowMoreGameButton(-1, 2, 3, 4, "id", "url", '1', false);
    QVUtils::ShowARCamera(9, "top", true, false, false, true, nullptr, true, "more");
    QVUtils::RichSharePhoto("a.png", "text", "url", "tag");
    QVUtils::UmengEvent("event", {"a", "b"});
    QVUtils::GameCenterSubmitAchievement(12.5f, "first");
    QVUtils::ShowFeedList(1, 2.5f, 3, 4);
    YUVEX::QVAdUtils::ShowChartboost(3);
    // Each request has its own separator and number format, and the host relies on them: commas in
    // 19, single bars in 30, triple bars with two decimals in 139. The null text of the camera
    // request is left out, and sharing a photo sends neither the url nor the tag.
    EXPECT_THAT(TakeCalls(), ElementsAre("1:x:y|||1", "22:T,M,U,0", "19:-1,2,3,4,1,id,url,0", "30:top|1|0|0|1|1|more",
                                         "8:|a.png|text", "43:event,a,b", "62:12.50,first",
                                         "139:1.00|||2.50|||3.00|||4.00", "2000:3"));
}

TEST_F(Bridge, TheDesktopAnswersAsAComputerWithoutAStore) {
    const std::pair<int, std::optional<std::string>> cases[] = {{126, "GOOGLE_PLAY"},
                                                                {136, "Y"},
                                                                {64, "Y"},
                                                                {18, std::string(app::Version())},
                                                                {73, "app.glimmerhoof"},
                                                                {52, "1"},
                                                                {79, "0"},
                                                                {148, ""},
                                                                {36, "N"},
                                                                {93, "0"},
                                                                {1000, "N"},
                                                                {1502, "0"},
                                                                {4242, ""}};
    // An action that the desktop does not know, such as 4242, gets an empty text, not the absence
    // of an answer.
    for (const auto& [action, answer] : cases) EXPECT_EQ(QVUtils::CallAction_Retstr(action), answer) << action;
    EXPECT_FALSE(QVUtils::IsMoreGameEnabled());
    EXPECT_TRUE(QVUtils::IsNetworkAvailable());
}

TEST_F(Bridge, ThePackagesHostFileDecidesTheAnswers) {
    // Keys are action numbers, so "about" has no effect. The null for 64 leaves the network
    // unavailable.
    files::Write(folder.path / "host.json", R"({"about": "x", "126": "OPPO", "64": null, "18": "9.9"})");
    folders::SetPackage(folder.path);
    EXPECT_EQ(QVUtils::GetChannelName(), "OPPO");
    EXPECT_FALSE(QVUtils::IsNetworkAvailable());
    EXPECT_EQ(QVUtils::GetThisAppVerName(), "9.9");
    EXPECT_THAT(QVUtils::GetDeviceUID(), SizeIs(32));
    // The desktop default for 136 is "Y". A host file replaces the defaults as a whole, so an
    // action it does not list is answered with an empty text.
    EXPECT_EQ(QVUtils::CallAction_Retstr(136), "");
}

TEST_F(Bridge, OnlyLiveListenersOfTheOfferWallCount) {
    Node& listener = Node::Create("Listener");
    QVUtils::OnOfferwallCallback.Add(listener, [](int) {});
    Object staying;
    QVUtils::OnOfferwallCallback.Add(staying, [](int) {});
    EXPECT_EQ(QVUtils::GetOnOfferwallCallbackInvokeListCount(), 2u);
    listener.Destroy();
    // The destroyed node's listener drops out of the count after this frame, while the one tied to
    // a living object stays.
    RunFrames();
    EXPECT_EQ(QVUtils::GetOnOfferwallCallbackInvokeListCount(), 1u);
}

TEST_F(Bridge, ReadsTheBannersSize) {
    // The first and last characters are dropped whatever they are, so "320,50" is read as 20 and
    // 5. A text without a comma, or with the comma in first place, gives zeros, and a missing
    // height after a valid width gives 0 for the height alone.
    const std::pair<const char*, Vec2> cases[] = {
        {"(320.5,50)", {320.5f, 50}}, {"320,50", {20, 5}}, {"(320)", {0, 0}}, {",5)", {0, 0}}, {"(3,", {3, 0}}};
    for (const auto& [answer, size] : cases) {
        host::SetAnswer(102, answer);
        EXPECT_EQ(QVUtils::GetAdsRealSize('1'), size) << answer;
    }
}

TEST_F(Bridge, TheChannelIsAskedUntilItAnswers) {
    // No answer at all gives an empty name and is not remembered. An empty answer becomes
    // "unknown" and is kept, so the later "OPPO" is never asked for and only two calls are
    // recorded.
    host::SetAnswer(126, std::nullopt);
    EXPECT_EQ(QVUtils::GetChannelName(), "");
    host::SetAnswer(126, "");
    EXPECT_EQ(QVUtils::GetChannelName(), "unknown");
    host::SetAnswer(126, "OPPO");
    EXPECT_EQ(QVUtils::GetChannelName(), "unknown");
    EXPECT_THAT(TakeCalls(), SizeIs(2));
}

TEST_F(Bridge, TheDeviceIdIsKeptWithTheInstallation) {
    const std::string id = QVUtils::GetDeviceUID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(files::Read(folders::Data() / "installation_id"), id);
    // An empty answer to 105 passes the question on to 112.
    host::SetAnswer(105, "");
    host::SetAnswer(112, "fallback");
    EXPECT_EQ(QVUtils::GetDeviceUID(), "fallback");
}

TEST_F(Bridge, ARefusedClickDoesNotExtendTheWait) {
    EXPECT_TRUE(QVUtils::CanClick("a", 3));
    RunSeconds(2);
    EXPECT_FALSE(QVUtils::CanClick("a", 3));
    EXPECT_TRUE(QVUtils::CanClick("b", 3));
    // 3.5 seconds have now passed since the accepted click. Had the refusal at 2 seconds begun a
    // new wait, this click would be refused until 5.
    RunSeconds(1.5);
    EXPECT_TRUE(QVUtils::CanClick("a", 3));
}

TEST_F(Bridge, AVideoIsOfferedWhenReadyOrWhenTheChannelForcesIt) {
    // A ready answer of "1" is enough, even without a network, while "Y" does not count as ready.
    // Forcing takes exactly "Y", along with a network and a store answer of "N".
    const struct {
        const char *ready, *store, *forced, *network;
        bool offered;
    } cases[] = {{"1", "N", "N", "N", true},  {"Y", "N", "N", "Y", false}, {"0", "N", "Y", "Y", true},
                 {"0", "Y", "Y", "Y", false}, {"0", "N", "Y", "N", false}, {"0", "N", "y", "Y", false}};
    for (const auto& [ready, store, forced, network, offered] : cases) {
        host::SetAnswer(52, ready);
        host::SetAnswer(1000, store);
        host::SetAnswer(1303, forced);
        host::SetAnswer(64, network);
        EXPECT_EQ(Common::IsGetFreeRewardVideoReady(), offered) << ready << store << forced << network;
    }
}

TEST_F(Bridge, TheDevicesLanguageServesWhenTheChannelNamesNone) {
    // The device's language comes from this variable, which is put back when the test ends.
    const ScopedVariable language("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(QVChannelUtils::CallAction_RetStr(1402), "chinese");
    // Names are matched in lower case only, so "English" is not recognised and the device's
    // Chinese stands.
    host::SetAnswer(1402, "English");
    EXPECT_EQ(QVChannelUtils::GetLanguageByChannel(), SystemLanguage::Chinese);
    host::SetAnswer(1402, "english");
    EXPECT_EQ(QVChannelUtils::GetLanguageByChannel(), SystemLanguage::English);
}

TEST_F(Bridge, EveryChannelHasAWholeIdentity) {
    EXPECT_THAT(CommonTemplate::Lis({}), SizeIs(25));
    EXPECT_THAT(CommonTemplate::Lis({"HUAWEI"}), SizeIs(1));
    for (const auto& [key, record] : CommonTemplate::Dic()) {
        EXPECT_EQ(record.key, key);
        // No field may contain "<", so a text with a gap still marked that way fails here.
        EXPECT_THAT(ToJson(record), testing::Not(testing::HasSubstr("<")));
    }
    EXPECT_EQ(CommonTemplate::Tem({"VIVO"})->RATE_URL, "market://details?id=app.glimmerhoof.vivo");
    EXPECT_EQ(CommonTemplate::Tem({QVUtils::GetChannelName()})->PACKAGE_NAME, QVUtils::GetAppBundleID());
    // A lookup of one record needs a single channel, and two of them give null instead of the
    // first match.
    EXPECT_EQ(CommonTemplate::Tem({"VIVO", "OPPO"}), nullptr);
}
