/*
 * Opens each panel as a caller in the game would and follows it through taps, host calls,
 * callbacks and saved values until it has closed. The fixtures build on Panels, which starts the
 * game in a chosen language; answers of the host, settings and screen size must be in place before
 * that start. Callbacks append to vectors in the fixture or the test, so a callback that runs
 * twice or not at all shows up in the comparison. The last fixture opens the panels on many screen
 * shapes and measures their words and pictures.
 */
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "panels/claim_coin_script.h"
#include "panels/daily_bonus/daily_bonus_main_script.h"
#include "panels/five_star_rate_script.h"
#include "panels/game_setting_panel_script.h"
#include "panels/load_from_album_script.h"
#include "panels/parent_control_script.h"
#include "panels/redeem_code_script.h"
#include "panels/show_notify_script.h"
#include "panels/view_screen_photo_script.h"
#include "playtest/steps.h"
#include "shell/native/qv_utils.h"
#include "support/test_server.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Panels : public Journey {
protected:
    void Start(const char* language = "english") {
        // The answer to request 1402 is the game's language. It has to be set before UntilScene
        // runs the game.
        player.HostAnswer(1402, language);
        player.UntilScene("Game");
        player.Wait(1);
    }

    /// What a message box of the host says; it is dismissed.
    std::string ReadMessage() {
        // Gives the box time to appear. Without a box the result is an empty string, so a test
        // that expects words fails on the comparison and not on a missing node.
        player.Wait(0.4);
        if (player.Count("@HostScreen") == 0) return "";
        // The words are copied before the tap, because the node that holds them goes away with the
        // box.
        std::string words = player.Until("@HostScreen").node->Find("~Words")->Require<Text>().text;
        player.Tap("!HostScreen.Accept");
        player.UntilGone("@HostScreen", 1);
        return words;
    }

    /// The parental gate's key of that digit, by its path.
    std::string Key(int digit) {
        // The keys are named after their digits. The full path keeps a tap from landing on some
        // other node with the same short name.
        return player.Until("@ParentControlScript").node->Find("~Keys")->Find(std::to_string(digit))->FullPath();
    }
};

// The parental gate

class Gate : public Panels {
protected:
    // The gate is already open when a test body begins, and each answer it gives lands in answers.
    Gate() {
        Start();
        ParentControlManager::Show(true, [this](bool passed) { answers.push_back(passed); });
        player.Wait(1);
    }

    // Takes the digits from the panel's own field, because on the screen the number is only
    // written out in words.
    std::vector<int> Target() {
        std::vector<int> digits;
        const Value shown = player.Field("@ParentControlScript", "targetNums");
        for (const Value& digit : shown.AsList()) digits.push_back(digit.AsInt());
        return digits;
    }

    /// A key counts once it has sprung back, a moment after its release.
    void Type(const std::vector<int>& digits) {
        for (const int digit : digits) player.Tap(Key(digit));
    }

    // Joins the three places. With nothing typed they read as an empty string; once a digit stands
    // there, the open places read as spaces, so a lone 7 gives "7  ".
    std::string Shown() {
        std::string shown;
        for (int place = 0; place < 3; ++place)
            shown += player.Until(fmt::format("Place{}", place)).node->Find("Digit")->Require<Text>().text;
        return shown;
    }

    std::vector<bool> answers;
};

TEST_F(Gate, AGrownUpWhoTypesTheNumberInWordsPassesOnlyOnceItHasClosed) {
    const std::vector<int> target = Target();
    const std::string words = player.Until("Target").node->Require<Text>().text;
    EXPECT_THAT(words, HasSubstr("     "));
    Type({target[0], target[1]});
    player.Wait(0.3);
    EXPECT_EQ(Shown(), fmt::format("{}{} ", target[0], target[1]));
    Type({target[2]});
    // The third key has only just been tapped, and the answer must wait until the gate has gone.
    EXPECT_THAT(answers, IsEmpty());
    player.UntilGone("@ParentControlScript", 1);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Gate, AWrongNumberShakesTheGateAndKeysPressedMeanwhileDoNotSpoilTheNextTry) {
    const std::vector<int> target = Target();
    // Adding one modulo ten gives a digit that is still a key and differs from the right one: 4
    // becomes 5 and 9 becomes 0.
    Type({target[0], target[1], (target[2] + 1) % 10});
    // Counted while the gate still shakes.
    player.Tap(Key(target[0]));
    // After the shake the places are empty again, so the stray key was dropped, and the number
    // asked for is still the same.
    player.Wait(0.4);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Target(), target);
    // If the stray key had been kept, it would take the first place and this correct entry would
    // fail.
    Type(target);
    player.UntilGone("@ParentControlScript", 1);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Gate, AKeyDipsWhilePressedAndCountsOnlyOnceItHasSprungBack) {
    const int digit = Target()[0];
    // The node is held by reference, since its scale is read both while it is pressed and after it
    // has sprung back.
    const Node& key = *player.Until(Key(digit)).node;
    player.Press(Key(digit));
    player.Wait(0.2);
    EXPECT_LT(key.LocalScale().x, 0.9f);
    player.Release();
    // A tenth of a second after the release the key is still springing back, so nothing counts
    // yet; 0.2 s later it does.
    player.Wait(0.1);
    EXPECT_EQ(Shown(), "");
    player.Wait(0.2);
    EXPECT_EQ(Shown(), fmt::format("{}  ", digit));
    EXPECT_FLOAT_EQ(key.LocalScale().x, 1);
}

// Closing is neither a pass nor a failure: the callback is not called at all, so a caller must not
// rely on getting an answer.
TEST_F(Gate, ClosingTheGateTellsNothing) {
    player.Tap("Close");
    player.UntilGone("@ParentControlScript", 1);
    player.Wait(1);
    EXPECT_THAT(answers, IsEmpty());
}

// Redeem codes

class Redeem : public Panels {
protected:
    // The package folder, its settings and the server's route are all set up before Start, so the
    // game meets the test server from its first frame.
    Redeem() {
        player.setup.packageFolder = folder.path / "package";
        // The settings are rewritten below, so the test works on a copy in its own folder and
        // leaves the built package as it was.
        std::filesystem::copy(BuildFolder() / "package", player.setup.packageFolder,
                              std::filesystem::copy_options::recursive);
        // Doubled braces are how fmt writes a single one, so the file holds a plain JSON object
        // with the server's address.
        files::Write(player.setup.packageFolder / "settingasset.json",
                     fmt::format(R"({{"RedeemServer": "{}"}})", server.Url()));
        // The handler reads the reply when a request comes in, so Answer can change it between two
        // submissions. The lock is there because the server may call it from another thread.
        server.Route(RedeemCodeScript::REDEEM_PATH, [this](const TestServer::Request&) {
            std::lock_guard lock(replyLock);
            return TestServer::Reply{.body = reply};
        });
        Start();
    }

    void Answer(std::string body) {
        std::lock_guard lock(replyLock);
        reply = std::move(body);
    }

    void Open() {
        // Each call of the callback adds an entry, so a result told twice would show as two.
        RedeemCodeManager::Show(true, [this](int result) { results.push_back(result); });
        player.Wait(1);
    }

    void Submit(std::string_view code) {
        // The tap gives the field the focus that the typing needs.
        player.Tap("Code");
        player.Type(code);
        SubmitAgain();
    }

    /// Sends what the field holds and waits for the server's answer.
    void SubmitAgain() {
        player.Tap("!RedeemCodeScript.OnClickSubmit");
        // Without this pause isSending could still be false from before the tap, and the wait
        // below would end at once.
        player.Wait(0.3);
        // A panel that has gone counts as answered too, since a good code closes it; reading its
        // field then would find nothing.
        player.Until("the answer", [this] {
            return player.Count("@RedeemCodeScript") == 0 ||
                   player.Field("@RedeemCodeScript", "isSending") == Value(false);
        });
        player.Wait(0.3);
    }

    TestServer server;
    std::mutex replyLock;
    std::string reply;
    std::vector<int> results;
};

TEST_F(Redeem, AGoodCodeShowsTheCongratulationAndTellsTheCallerOnce) {
    // In a reply with code 200, data is the result that the caller is told; 0 means redeemed.
    Answer(R"({"code": 200, "data": 0})");
    Open();
    // The blanks around the code must be gone by the time it is sent, as the request's body shows
    // below.
    Submit(" 123456 ");
    EXPECT_THAT(results, ElementsAre(0));
    EXPECT_EQ(player.Count("Congratulations"), 1);
    ASSERT_EQ(server.Requests().size(), 1u);
    const Value body = Value::FromJson(server.Requests()[0].body);
    EXPECT_EQ(body["code"].AsText(), "123456");
    EXPECT_EQ(server.Requests()[0].headers.at("content-type"), "application/json;charset=utf-8");
    std::vector<std::string> keys;
    for (const auto& member : body.AsMap()) keys.push_back(member.key);
    // ElementsAre compares the order as well as the names, so moving a member of the request fails
    // here too.
    EXPECT_THAT(keys, ElementsAre("deviceId", "bundleId", "channel", "code"));
    player.UntilGone("@RedeemCodeScript", 5);
    // Checked again after the panel has closed, because closing must not tell the result a second
    // time.
    EXPECT_THAT(results, ElementsAre(0));
}

TEST_F(Redeem, TheLogNeverHoldsAWholeCode) {
    Answer(R"({"code": 200, "data": 2})");
    Open();
    // Empties the log, so that only lines written from the submission on are searched.
    player.TakeLog();
    Submit("654321");
    const std::vector<LogEntry> log = player.TakeLog();
    EXPECT_THAT(log, Not(Contains(Field(&LogEntry::text, HasSubstr("654321")))));
    // The last two digits stay readable: 654321 is logged as ****21.
    EXPECT_THAT(log, Contains(Field(&LogEntry::text, HasSubstr("****21"))));
}

TEST_F(Redeem, EachRefusalSaysWhyAndLeavesThePanelForAnotherTry) {
    // The server's reply, the results the caller must be told, and a part of the message shown. An
    // empty message means that no box may appear.
    struct Case {
        const char* reply;
        std::vector<int> results;
        std::string message;
    };
    // Results 1 and 2 reach the caller and are explained, 9 reaches the caller without a message,
    // and 7 is not passed on. A server error, a body that is not JSON and a code that is not a
    // number tell the caller nothing.
    const std::vector<Case> cases = {
        {R"({"code": 200, "data": 1})", {1}, "no longer valid"},
        {R"({"code": 200, "data": 2})", {2}, "used already"},
        {R"({"code": 200, "data": 9})", {9}, ""},
        {R"({"code": 200, "data": 7})", {}, ""},
        {R"({"code": 500, "message": "down"})", {}, ""},
        {"<html>bad gateway</html>", {}, ""},
        {R"({"code": "two hundred"})", {}, ""},
    };
    Open();
    player.Tap("Code");
    player.Type("123456");
    // The reference stays valid through the loop because no case closes the panel, which the last
    // line of the test confirms.
    Node& mask = *player.Until("@RedeemCodeScript").node->Find("Mask");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply);
        // Cleared each time, so a result left from the case before cannot stand in for a missing
        // one.
        results.clear();
        Answer(each.reply);
        // The field keeps its text after a refusal, so the same code is sent again without typing.
        SubmitAgain();
        EXPECT_EQ(results, each.results);
        if (each.message.empty()) {
            EXPECT_EQ(player.Count("@HostScreen"), 0);
        } else {
            EXPECT_THAT(ReadMessage(), HasSubstr(each.message));
        }
        // A mask left active after an answer would keep the next try from being tapped.
        EXPECT_FALSE(mask.IsActiveSelf());
    }
    EXPECT_EQ(player.Count("@RedeemCodeScript"), 1);
}

TEST_F(Redeem, AHandledRequestWithoutAResultCountsAsRedeemed) {
    // A reply without data is read as result 0. The leading zeros of the code must survive as
    // well, which is why it is handled as text.
    Answer(R"({"code": 200})");
    Open();
    Submit("000001");
    EXPECT_THAT(results, ElementsAre(0));
}

// The code is checked before anything is sent, so no reply is prepared here and the wait in Submit
// ends at once.
TEST_F(Redeem, AMalformedCodeNeverReachesTheServer) {
    Open();
    Submit("12345a");
    EXPECT_THAT(ReadMessage(), HasSubstr("not right"));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(Redeem, ASecondShowGivesTheOpenPanel) {
    Open();
    // Another orientation and no callback are passed on purpose: while a panel is open, the
    // arguments of a second Show do not produce a new one.
    Node& first = RedeemCodeManager::Show(false, nullptr);
    player.Wait(0.5);
    EXPECT_EQ(player.Count("@RedeemCodeScript"), 1);
    EXPECT_EQ(&first, &*player.Until("@RedeemCodeScript").node);
}

}  // namespace

// The rate-us card

namespace {

// An offer that shows the card and lets it be closed after two seconds.
constexpr const char* OFFER = R"({"ifButtShow": true, "buttCloseCountdown": 2})";

class Rating : public Panels {
protected:
    // The offer is the host's answer to request 148 and must be known before the game starts; the
    // card is then looked for in the room.
    void EnterWithOffer(const std::string& offer) {
        player.HostAnswer(148, offer);
        Start();
        EnterRoom(player);
        player.Wait(1);
    }

    /// To the store and back, after that many seconds away.
    void VisitStore(double seconds) {
        player.Tap("!FiveStarRateScript.OnClick");
        player.Wait(0.3);
        player.Focus(false);
        player.Wait(seconds);
        player.Focus(true);
        player.Wait(0.3);
        // The host may have put a screen of its own over the game on the way. It is dismissed, so
        // that the two seconds after it show the game alone.
        if (player.Count("@HostScreen") > 0) player.PressKey(Key::Escape);
        player.Wait(2);
    }

    // Null until coins have been saved for the first time, which the sums below read as 0.
    Value Coins() { return player.Saved("Coins"); }
};

}  // namespace

TEST_F(Rating, TheCardAppearsOnlyWhileTheHostOffersIt) {
    // An empty answer, broken JSON, a refusal and an array. Read may return nothing or a model;
    // value_or turns nothing into a default model, so the default must not show the card either.
    for (const char* offer : {"", "{", R"({"ifButtShow": false})", "[1]"}) {
        SCOPED_TRACE(offer);
        EXPECT_FALSE(YUVEX::MODULE::FiveStarsRate::RewardModel::Read(offer)
                         .value_or(YUVEX::MODULE::FiveStarsRate::RewardModel{})
                         .ifButtShow);
    }
    EnterWithOffer("");
    EXPECT_EQ(player.Count("@FiveStarRateScript"), 0);
}

TEST_F(Rating, ReturningFromTheStorePaysOnceAndOnlyAfterFiveSeconds) {
    EnterWithOffer(OFFER);
    ASSERT_EQ(player.Count("@FiveStarRateScript"), 1);
    const Value before = Coins();
    // Drops the calls made while entering, so the store's address below can only come from the
    // visit.
    player.TakeHostCalls();
    // The time of leaving is kept to the second.
    VisitStore(3.5);
    EXPECT_THAT(player.TakeHostCalls(), Contains(HostCall{1, "market://details?id=app.glimmerhoof"}));
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(player.Pref(FiveStarRateScript::RATE_KEY).IsNull());

    // Six seconds stay above the limit of five even when up to a second is lost to rounding, just
    // as the 3.5 s before stay below it.
    VisitStore(6);
    EXPECT_EQ(player.Pref(FiveStarRateScript::RATE_KEY), Value(1));
    // Coins are saved as text, so the sum is made from numbers and turned back: null counts as 0
    // and gives "30".
    EXPECT_EQ(Coins().AsText(), std::to_string(std::stoi(before.IsNull() ? "0" : before.AsText()) + 30));
    EXPECT_EQ(player.Count("RateUs"), 0);

    // A third absence, longer than the limit, must add nothing now that the rating is stored.
    player.Focus(false);
    player.Wait(7);
    player.Focus(true);
    player.Wait(2);
    EXPECT_EQ(Coins().AsText(), std::to_string(std::stoi(before.IsNull() ? "0" : before.AsText()) + 30));
}

TEST_F(Rating, ARewardedPlayerIsNeverOfferedTheCardAgain) {
    // The first run earns the reward and ends; the second one starts with what it stored and with
    // the same offer.
    EarlierRun([&] {
        EnterWithOffer(OFFER);
        VisitStore(6);
    });
    EnterWithOffer(OFFER);
    EXPECT_EQ(player.Count("@FiveStarRateScript"), 0);
}

TEST_F(Rating, TheCardClosesOnlyOnceItsCountdownHasRun) {
    EnterWithOffer(R"({"ifButtShow": true, "buttCloseCountdown": 30})");
    EXPECT_EQ(player.Field("@FiveStarRateScript", "isClosable"), Value(false));
    // The countdown starts with the card, while the room is still being entered, so it ends at most 30 s from now.
    player.Until(
        "the card to be closable", [&] { return player.Field("@FiveStarRateScript", "isClosable") == Value(true); },
        30);
    // Its close button grows in first.
    player.Wait(1);
    // Closing is tried only after the countdown, so a card that stayed locked would fail in the
    // wait above and not here.
    player.Tap("!FiveStarRateScript.OnClose");
    player.UntilGone("@FiveStarRateScript", 1);
}

// The other panels, opened as a caller would

TEST_F(Panels, TheCoinOfferTellsHowEachVideoEndedAndStaysOpen) {
    Start();
    std::vector<int> videos;
    ClaimCoinManager::Show(true, nullptr, 30, [&](int rewarded) { videos.push_back(rewarded); });
    player.Wait(1);
    // The amount passed to Show appears on the card with a plus sign.
    EXPECT_EQ(player.Until("Count").node->Require<Text>().text, "+30");
    player.Tap("!ClaimCoinScript.OnClickGet");
    // Long enough for the video to play to its end, which is told as 1; one that is closed early
    // is told as 0.
    player.Wait(6);
    EXPECT_THAT(videos, ElementsAre(1));
    EXPECT_TRUE(QVUtils::IsGetFreeUnlocked(ClaimCoinScript::mClaimCoin));
    // Closed early, the next video pays nothing.
    player.Tap("!ClaimCoinScript.OnClickGet");
    player.Wait(1);
    player.Tap("CloseInterlude");
    player.Wait(1);
    EXPECT_THAT(videos, ElementsAre(1, 0));
    // The panel stays open after either ending, so the player can watch another video or decline.
    EXPECT_EQ(player.Count("@ClaimCoinScript"), 1);
    player.Tap("Decline");
    player.UntilGone("@ClaimCoinScript", 1);
}

TEST_F(Panels, WithoutAVideoTheCoinOfferWaitsGreyAndStill) {
    // The host answers that it has no video. The button then waits with its connecting text, and a
    // tap must not ask for one.
    player.HostAnswer(52, "0");
    Start();
    ClaimCoinManager::Show(false, nullptr, 30, nullptr);
    player.Wait(1);
    EXPECT_EQ(player.Until("Connecting").node->Require<Text>().text, "Connecting...");
    // Calls made while the panel opened are dropped, so any call 51 found below would come from
    // the tap.
    player.TakeHostCalls();
    player.Tap("!ClaimCoinScript.OnClickGet");
    player.Wait(0.5);
    EXPECT_THAT(player.TakeHostCalls(), Not(Contains(Field(&HostCall::action, 51))));
}

TEST_F(Panels, TheNoticeRunsItsActionAndClosesOnlyByItsButton) {
    Start("chinese");
    int goes = 0;
    bool closed = false;
    // No pictures are passed, so the notice shows its own, with a label in the game's language.
    ShowNotifyScript& notice = ShowNotifyManager::Show(nullptr, nullptr, nullptr, [&] { ++goes; });
    // The closing callback is set on the panel after it has been shown, apart from the action
    // passed to Show.
    notice.OnClosed = [&] { closed = true; };
    player.Wait(1);
    EXPECT_EQ(player.Until("Label").node->Require<Text>().text, "立即前往");
    player.Tap("Go");
    player.Wait(0.5);
    // The button runs the action and leaves the notice open; only Close ends it and tells
    // OnClosed.
    EXPECT_EQ(goes, 1);
    EXPECT_FALSE(closed);
    player.Tap("Close");
    player.UntilGone("@ShowNotifyScript", 1);
    EXPECT_TRUE(closed);
}

TEST_F(Panels, TheChooserRunsTheCallersActionAsOftenAsItIsTapped) {
    Start();
    std::vector<std::string> chosen;
    // Loading comes first and taking second among the arguments, while the taps below go the other
    // way round to tell them apart.
    LoadFromAlbumManager::Show([&] { chosen.push_back("album"); }, [&] { chosen.push_back("camera"); });
    player.Wait(1);
    player.Tap("Take");
    player.Wait(0.5);
    player.Tap("Take");
    player.Wait(0.5);
    player.Tap("Load");
    player.Wait(0.5);
    EXPECT_THAT(chosen, ElementsAre("camera", "camera", "album"));
    player.Tap("Close");
    player.UntilGone("@LoadFromAlbumScript", 1);
}

// The settings panel

namespace {

class Settings : public Panels {
protected:
    // With everything false the callbacks for home and store and the addresses for show, rating
    // and follow stay unset, and the panel leaves those items out.
    GameSettingPanelScript& Open(bool everything = true) {
        GameSettings settings{.isStore = true,
                              .privacyUrl = "about:privacy",
                              .userTermsUrl = "about:terms",
                              .forparentsUrl = "about:parents",
                              .onRedeemUsed = [](int) {},
                              .contactUrl = "hello@glimmerhoof.example"};
        if (everything) {
            settings.onClickHome = [this] { heard.push_back("home"); };
            settings.onClickStore = [this] { heard.push_back("store"); };
            settings.appId = "app.glimmerhoof";
            settings.rateUrl = "market://details?id=app.glimmerhoof";
            settings.followUrl = "https://example.org/glimmerhoof";
        }
        GameSettingPanelScript& panel = GameSettingManager::Show(std::move(settings));
        player.Wait(1);
        return panel;
    }

    /// Dismisses whatever the host and the panels show.
    void Tidy() {
        // Host screens can lie on top of each other, so they are dismissed one by one until none
        // is left.
        while (player.Count("@HostScreen") > 0) {
            player.PressKey(Key::Escape);
            player.Wait(0.5);
        }
        for (const char* panel : {"@GameSettingPanelScript", "@RedeemCodeScript"}) {
            if (player.Count(panel) == 0) continue;
            // The two panels name their close buttons differently.
            player.Tap(std::string(panel) == "@RedeemCodeScript" ? "Close" : "closeBtn");
            player.UntilGone(panel, 1);
        }
    }

    std::vector<std::string> heard;
};

}  // namespace

TEST_F(Settings, EveryItemDoesItsOwnThing) {
    Start();
    // The item to tap, the call the host must get if there is one, whether the settings close, and
    // what must then be open.
    struct Case {
        const char* item;
        std::optional<HostCall> call;
        bool closes;
        const char* opens;
    };
    // The host's arguments are compared as whole strings, separators and empty fields included, so
    // a change in their order or number fails the case.
    const std::vector<Case> cases = {
        {"home", std::nullopt, false, nullptr},
        {"follow", HostCall{1, "https://example.org/glimmerhoof"}, false, nullptr},
        {"contactus", HostCall{2, "hello@glimmerhoof.example"}, false, nullptr},
        {"store", std::nullopt, true, nullptr},
        {"rateus", HostCall{23, ",,market://details?id=app.glimmerhoof,0"}, false, nullptr},
        {"redeemcode", std::nullopt, true, "@RedeemCodeScript"},
        {"forparents", HostCall{1, "about:parents|||1"}, false, nullptr},
        {"userterms", HostCall{1, "about:terms|||1"}, false, nullptr},
        {"privacy", HostCall{1, "about:privacy|||1"}, false, nullptr},
        {"show", HostCall{29, "app.glimmerhoof|about:awards"}, true, "@HostScreen"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.item);
        // Some items close the panel, so each case starts with a new one.
        GameSettingPanelScript& panel = Open();
        // The name lists the optional items with a 1 for each that is there; with none of them the
        // digits are all 0.
        EXPECT_EQ(panel.Owner().name, "settingpanel_home1_store1_show1_rate1_follow1_l");
        std::vector<std::string> tapped;
        // The callback writes to a vector that lives for one turn of the loop. Tidy closes the
        // panel before the turn ends, so nothing calls it later.
        panel.OnClickedBtn = [&](const std::string& name) { tapped.push_back(name); };
        player.TakeHostCalls();
        player.Tap(each.item);
        player.Wait(1);
        EXPECT_THAT(tapped, ElementsAre(each.item));
        if (each.call) {
            EXPECT_THAT(player.TakeHostCalls(), Contains(*each.call));
        }
        EXPECT_EQ(player.Count("@GameSettingPanelScript"), each.closes ? 0 : 1);
        if (each.opens) {
            EXPECT_EQ(player.Count(each.opens), 1);
        }
        Tidy();
    }
    // The two items that only call back add to heard across all the cases, once each and in the
    // order of the table.
    EXPECT_THAT(heard, ElementsAre("home", "store"));
}

TEST_F(Settings, TheSoundItemMutesAndRestoresTheGame) {
    Start();
    Open();
    player.Tap("music");
    player.Wait(0.6);
    // Muting turns down the listener, so all sound is silent at once, and the choice is stored for
    // the next start.
    EXPECT_EQ(audio::ListenerVolume(), 0);
    EXPECT_EQ(player.Pref("isSound2DMute"), Value(1));
    player.Tap("music");
    player.Wait(0.6);
    EXPECT_EQ(audio::ListenerVolume(), 1);
    EXPECT_EQ(player.Pref("isSound2DMute"), Value(0));
}

TEST_F(Settings, ACallerThatServesLittleGetsTheItemsThatAreAlwaysThere) {
    Start();
    Open(false);
    EXPECT_EQ(player.Count("settingpanel_home0_store0_show0_rate0_follow0_l"), 1);
    for (const char* gone : {"home", "store", "show", "rateus", "follow"}) EXPECT_EQ(player.Count(gone), 0) << gone;
    for (const char* there : {"music", "contactus", "redeemcode", "forparents", "userterms", "privacy"})
        EXPECT_EQ(player.Count(there), 1) << there;
}

TEST_F(Settings, ItemsWithoutTheirThirdChildStillServe) {
    Start();
    // The template is instantiated by hand, not through GameSettingManager, because the children
    // must be removed before Show looks for them.
    Node& root = Instantiate(assets::Load<Template>("panels/setting_panel_l"), &scenes::Find<Canvas>()->Owner());
    for (const char* part : {"store/Badge", "music/State"}) {
        Node& gone = *root.Find("Popup/Card/Items/" + std::string(part));
        // Detached first, so the node is no longer among the item's children when Show runs.
        gone.SetParent(nullptr);
        gone.Destroy();
    }
    root.Require<GameSettingPanelScript>().Show(
        {.isStore = true, .onClickStore = [this] { heard.push_back("store"); }, .onRedeemUsed = [](int) {}}, nullptr,
        nullptr);
    player.Wait(1);
    player.Tap("music");
    player.Wait(0.6);
    EXPECT_EQ(player.Pref("isSound2DMute"), Value(1));
    // Both items must still do their work with a child missing: the music item stores its state
    // and the store item calls back.
    player.Tap("store");
    player.Wait(1);
    EXPECT_THAT(heard, ElementsAre("store"));
}

TEST_F(Settings, InChineseWithoutTheChineseStoreTheStoreIsOnlyALogo) {
    Start("chinese");
    Open();
    player.Tap("store");
    player.Wait(1);
    // The tap neither calls the caller nor closes the panel, and the item has no label.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(player.Count("@GameSettingPanelScript"), 1);
    EXPECT_EQ(player.Count("store/Label"), 0);
}

// The daily bonus

namespace {

using YUVEX::MODULE::DailyBonus::DailyBonusMainScript;

class DailyBonus : public Panels {
protected:
    // Hides Panels::Start and calls it first, so the pictures are loaded in a running game.
    void Start() {
        Panels::Start();
        for (const char* gift : {"coin_pile", "egg", "gift", "trophy", "palette"})
            dayGifts.push_back(assets::Load<Sprite>(std::string("ui/symbols/") + gift));
        boxGifts = {assets::Load<Sprite>("ui/symbols/coins"), assets::Load<Sprite>("ui/symbols/heart")};
        // The tests compare loot with this picture. If it failed to load, an untouched loot, also
        // null, would count as equal.
        ASSERT_NE(dayGifts[4], nullptr);
    }

    // Returns null when nothing is due, and checks that the screen agrees with that. The coins go
    // with the box gifts by index: 50 with the first and none with the second.
    DailyBonusMainScript* Open(std::vector<int> coins = {50, 0}) {
        DailyBonusMainScript* panel = DailyBonusManager::Show(
            dayGifts, boxGifts, std::move(coins), nullptr,
            [this](int index, int from) { claims.emplace_back(index, from); }, true, [this] { ++closes; });
        if (panel) panel->DoGiftToLoot = [this](UiImage& gift) { loot = gift.sprite; };
        if (panel) {
            // Here the source comes before the index, the other way round from the claim callback.
            panel->OnVideoPlayedCallback = [this](int from, int index, bool paid) {
                videos.emplace_back(from, index, paid);
            };
        }
        player.Wait(2.5);
        EXPECT_EQ(IsOpen(), panel != nullptr);
        return panel;
    }

    /// Starts with `claimed` days claimed, the last of them on a day long past.
    void StartOnTheDayAfter(int claimed) {
        EarlierRun([&] {
            player.HostAnswer(1402, "english");
            player.UntilScene("Game");
            // The value is the index of the last claimed day, counted from 0: 3 leaves the fifth
            // day due, and 4 leaves the box.
            prefs::SetInt("bonus_key", claimed);
            prefs::SetString("bonus_claim_date", "2000-1-1");
            player.Wait(1);
        });
        Start();
    }

    void Decline() {
        UntilOffered();
        player.Tap("Thanks");
        player.UntilGone("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript", 6);
    }

    // Skips 1440 minutes, one whole day, so the next claim falls due.
    void NextDay() { player.Skip(24 * 60); }

    bool IsOpen() { return player.Count("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript") == 1; }

    /// Until the video button and the decline take touches.
    void UntilOffered() {
        // The button can be there while the mask still lies over it, so both are waited for.
        player.Until("GetMore", 10);
        Node& mask = *player.Until("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript").node->Find("Mask");
        player.Until(
            "the offer", [&] { return !mask.IsActiveSelf(); }, 10);
        player.Wait(0.3);
    }

    std::vector<std::shared_ptr<Sprite>> dayGifts;
    std::vector<std::shared_ptr<Sprite>> boxGifts;
    // Index first, then the source: 0 for a tapped day, 1 for a day's video, 2 for the box and 3
    // for a box video.
    std::vector<std::pair<int, int>> claims;
    std::vector<std::tuple<int, int, bool>> videos;
    std::shared_ptr<Sprite> loot;
    int closes = 0;
};

using Claim = std::pair<int, int>;

}  // namespace

TEST_F(DailyBonus, FiveDaysAreClaimedOneADayAndThenTheBoxEveryDay) {
    Start();
    for (int day = 0; day < 5; ++day) {
        SCOPED_TRACE(day);
        ASSERT_NE(Open(), nullptr);
        // A day that is not yet due only shakes.
        if (day < 4) player.Tap(fmt::format("Day{}", day + 2));
        // The nodes count from 1 and the claims from 0: the first turn taps Day1 and expects the
        // claim (0, 0).
        player.Tap(fmt::format("Day{}", day + 1));
        if (day < 4) {
            Decline();
        } else {
            // After the fifth day no further day can be offered for a video, so there is nothing
            // to decline and the panel closes by itself.
            player.UntilGone("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript", 10);
        }
        EXPECT_EQ(claims.back(), Claim(day, 0));
        // The same day again: Show opens nothing and returns null until the date has moved on.
        EXPECT_EQ(DailyBonusManager::Show(dayGifts, boxGifts, {50}, nullptr, nullptr, true, nullptr), nullptr);
        NextDay();
    }
    // A claim made by tapping a day that was not yet due would make this more than five.
    EXPECT_EQ(claims.size(), 5u);
    EXPECT_EQ(closes, 5);
    EXPECT_EQ(loot, dayGifts[4]);

    // From now on the box, as long as there are box gifts.
    EXPECT_EQ(DailyBonusManager::Show(dayGifts, boxGifts, {}, nullptr, nullptr, true, nullptr), nullptr);
    // The Show just before returned null because its coin list was empty, though the pictures were
    // there; Open passes coins for both gifts.
    ASSERT_NE(Open(), nullptr);
    player.Tap("Box");
    // Two more taps on the opening box must not claim again, so the claims go from five to six.
    player.Tap("Box");
    player.Wait(0.5);
    player.Tap("Box");
    player.Wait(4);
    EXPECT_EQ(claims.back(), Claim(0, 2));
    EXPECT_EQ(claims.size(), 6u);
    EXPECT_EQ(player.Until("Coins").node->Require<Text>().text, "+ 50");
    player.Tap("Thanks");
    player.UntilGone("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript", 6);
    // The box does not move the stored day past the last index, so it stays due on later days.
    EXPECT_EQ(player.Pref("bonus_key"), Value(4));
}

TEST_F(DailyBonus, VideosClaimTheNextDaysAtOnceAndTheLastOneHandsOverItsOwnGift) {
    Start();
    ASSERT_NE(Open(), nullptr);
    player.Tap("Day1");
    // The first day is claimed by hand and each video claims the next one within the same day, so
    // four videos reach index 4.
    for (int day = 1; day < 5; ++day) {
        SCOPED_TRACE(day);
        UntilOffered();
        player.Tap("GetMore");
        player.Wait(day < 4 ? 7 : 8);
        EXPECT_EQ(claims.back(), Claim(day, 1));
    }
    player.UntilGone("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript", 6);
    EXPECT_EQ(loot, dayGifts[4]);
    EXPECT_EQ(player.Pref("bonus_key"), Value(4));
    // Although the box follows the fifth day, it is not offered on the day that the last gift was
    // claimed.
    EXPECT_EQ(DailyBonusManager::Show(dayGifts, boxGifts, {50}, nullptr, nullptr, true, nullptr), nullptr);
    // Each video is told with the day that was claimed before it.
    using Video = std::tuple<int, int, bool>;
    EXPECT_THAT(videos, ElementsAre(Video(1, 0, true), Video(1, 1, true), Video(1, 2, true), Video(1, 3, true)));
}

TEST_F(DailyBonus, OneVideoPaysOnceHoweverOftenTheHostSaysItClosed) {
    Start();
    ASSERT_NE(Open(), nullptr);
    player.Tap("Day1");
    UntilOffered();
    player.Tap("GetMore");
    player.Wait(7);
    // Tells the game a second time that the video has closed; the claim it earned must not be
    // repeated.
    player.HostSend("0#$##$#55");
    player.Wait(7);
    EXPECT_THAT(claims, ElementsAre(Claim(0, 0), Claim(1, 1)));
    EXPECT_EQ(player.Pref("bonus_key"), Value(1));
}

TEST_F(DailyBonus, ADayVideoThatEndsAfterTheFifthDayFindsNothingLeftAndThePanelStillCloses) {
    StartOnTheDayAfter(3);
    ASSERT_NE(Open(), nullptr);
    player.Tap("Day5");
    // The fifth day is claimed by now, but its panel has not finished closing.
    player.Wait(1.2);
    // Started directly, because the panel has no button for a video after the last day.
    QVUtils::PlayGetFreeRewardVideo(DailyBonusMainScript::mDayGetFreeKey);
    // The host's messages are sent by hand, so the video ends while the panel is still there.
    player.HostSend("0#$##$#53");
    player.HostSend("0#$##$#55");
    player.UntilGone("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript", 6);
    EXPECT_THAT(claims, ElementsAre(Claim(4, 0)));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(loot, dayGifts[4]);
    // Stays at 4: the late video has neither moved the index past the last day nor claimed
    // anything.
    EXPECT_EQ(player.Pref("bonus_key"), Value(4));
}

TEST_F(DailyBonus, EveryBoxVideoOpensTheNextBoxGift) {
    StartOnTheDayAfter(4);
    ASSERT_NE(Open(), nullptr);
    // The box's first gift comes with the tap, the second with the video: claim (0, 2), then claim
    // (1, 3).
    player.Tap("Box");
    player.Wait(5);
    player.Tap("GetMore");
    player.Wait(9);
    EXPECT_THAT(claims, ElementsAre(Claim(0, 2), Claim(1, 3)));
    EXPECT_THAT(videos, ElementsAre(std::tuple(3, 0, true)));
    // The second gift has 0 coins in the list, so no amount is shown for it.
    EXPECT_EQ(player.Count("Coins"), 0);
}

// The screenshot viewer

TEST_F(Panels, SharingGivesItsGiftOnceADayOnReturningFromTheShareSheet) {
    Start();
    int gifts = 0;
    std::vector<std::string> pressed;
    // Makes a callback that notes its name. The name is captured by value, since the parameter is
    // gone once press returns.
    const auto press = [&](const char* what) {
        return [&, what](const std::shared_ptr<Sprite>&) { pressed.push_back(what); };
    };
    const auto open = [&] {
        ViewScreenPhotoManager::Show(assets::Load<Sprite>("panels/notice/main"), nullptr, press("show"), press("save"),
                                     press("share"), [&] { ++gifts; });
        player.Wait(1);
    };
    const auto awayAndBack = [&] {
        player.Focus(false);
        player.Wait(1);
        player.Focus(true);
        player.Wait(0.5);
    };
    open();
    // The bubble is there while the gift can still be earned today.
    EXPECT_EQ(player.Count("Bubble"), 1);
    // Leaving and coming back without having shared must give nothing.
    awayAndBack();
    EXPECT_EQ(gifts, 0);
    for (const char* button : {"Show", "Save", "Share"}) {
        player.Tap(button);
        player.Wait(0.5);
    }
    EXPECT_THAT(pressed, ElementsAre("show", "save", "share"));
    // Share was the last button pressed, so this return gives the gift; the second share on the
    // same day adds none.
    awayAndBack();
    player.Tap("Share");
    player.Wait(0.5);
    awayAndBack();
    EXPECT_EQ(gifts, 1);
    player.Tap("Close");
    player.UntilGone("@ViewScreenPhotoScript", 1);

    open();
    EXPECT_EQ(player.Count("Bubble"), 0);
    player.Tap("Close");
    player.UntilGone("@ViewScreenPhotoScript", 1);
    // A day later the gift can be earned again, and the bubble is back.
    player.Skip(24 * 60);
    open();
    EXPECT_EQ(player.Count("Bubble"), 1);
}

TEST_F(Panels, AViewerWithoutAPictureStillOffersItsButtons) {
    Start();
    std::vector<bool> given;
    // The buttons call back with a null picture when the viewer has none, so a caller's callback
    // has to allow for null.
    const auto press = [&](const std::shared_ptr<Sprite>& picture) { given.push_back(picture != nullptr); };
    ViewScreenPhotoManager::Show(nullptr, nullptr, press, press, press, nullptr);
    player.Wait(1);
    for (const char* button : {"Show", "Save", "Share"}) {
        player.Tap(button);
        player.Wait(0.5);
    }
    EXPECT_THAT(given, ElementsAre(false, false, false));
    player.Tap("Close");
    player.UntilGone("@ViewScreenPhotoScript", 1);
}

// The gate before the more-games button

TEST_F(Panels, WhenTheSettingsAskTheMoreGamesButtonOpensTheGateFirst) {
    // The copy with the changed setting must be in place before the first Until starts the game.
    player.setup.packageFolder = folder.path / "package";
    std::filesystem::copy(BuildFolder() / "package", player.setup.packageFolder,
                          std::filesystem::copy_options::recursive);
    files::Write(player.setup.packageFolder / "settingasset.json", R"({"IsParentControlEnable": true})");
    player.HostAnswer(QVUtils::ACTION_RETSTR_GET_MOREGAME_ENABLED, "1");
    // Start is not used here, because it would go on to the game scene, so the language is
    // answered by hand.
    player.HostAnswer(1402, "english");
    player.Until("!MoreGame::EmbededMoreGameScript.OnTap");
    player.Wait(1);
    // Takes the calls as it reads them, so each use answers for the time since the calls were last
    // taken.
    const auto opensDialog = [&] {
        for (const HostCall& call : player.TakeHostCalls())
            if (call.action == QVUtils::ACTION_VOID_MOREGAME_SHOW_DIALOG) return true;
        return false;
    };
    const auto target = [&] {
        std::vector<int> digits;
        const Value shown = player.Field("@ParentControlScript", "targetNums");
        for (const Value& digit : shown.AsList()) digits.push_back(digit.AsInt());
        return digits;
    };
    player.TakeHostCalls();
    player.Tap("!MoreGame::EmbededMoreGameScript.OnTap");
    player.Wait(1);
    ASSERT_EQ(player.Count("@ParentControlScript"), 1);
    // Read anew for each gate, since the second one need not ask for the same number.
    std::vector<int> digits = target();
    // Only the last digit is wrong, and the modulo keeps it on a key: 9 becomes 0.
    for (const int digit : {digits[0], digits[1], (digits[2] + 1) % 10}) player.Tap(Key(digit));
    player.Wait(0.5);
    player.Tap("Close");
    player.UntilGone("@ParentControlScript", 1);
    EXPECT_FALSE(opensDialog());

    player.Wait(1.5);
    player.Tap("!MoreGame::EmbededMoreGameScript.OnTap");
    player.Wait(1);
    digits = target();
    for (const int digit : digits) player.Tap(Key(digit));
    player.UntilGone("@ParentControlScript", 1);
    // The host is asked only after the gate has closed, so the call needs a moment more.
    player.Wait(0.2);
    EXPECT_TRUE(opensDialog());
}

// Every shape of screen, in both languages

namespace {

struct Shape {
    Vec2i size;
    const char* language;
};

/// Opens each panel in turn and looks at it once it has finished opening.
class EveryShape : public Panels, public testing::WithParamInterface<Shape> {
protected:
    // The size is set before Start, so the game is laid out for this screen from the beginning.
    EveryShape() {
        player.setup.size = GetParam().size;
        Start(GetParam().language);
    }

    /// Every word is whole on the screen, inside the card, board or ribbon that it is written on, and clear of the
    /// other words; no picture on a card and nothing that takes touches is cut by the screen's edge.
    void ExpectFits(Node& panel, std::string_view what) {
        SCOPED_TRACE(what);
        const Rect screen{0, 0, static_cast<float>(GetParam().size.x), static_cast<float>(GetParam().size.y)};
        std::vector<std::pair<Rect, std::string>> words;
        for (Text* word : panel.GetAllInChildren<Text>()) {
            // Skips hidden, blank and almost transparent words, which nobody could read and which
            // would report false overlaps.
            if (!word->Owner().IsActive() || text::Trim(word->text).empty() || word->color.a < 0.05f) continue;
            // Measures the letters and not the node's box, which may be much larger than the text
            // in it.
            const Rect ink = InkOf(*word);
            EXPECT_TRUE(Holds(screen, ink)) << word->text << " is off the screen";
            if (Node* card = CardUnder(panel, word->Owner())) {
                EXPECT_TRUE(Holds(UiRect::Of(*card).ScreenRect(), ink)) << word->text << " is off its " << card->name;
            }
            // Each word is compared with those before it, so every pair is looked at once. Both
            // are shrunk by a pixel on each side, so words that merely touch do not count as
            // running together.
            for (const auto& [other, otherWord] : words)
                EXPECT_FALSE(Shrunk(ink).Overlaps(Shrunk(other))) << word->text << " runs into " << otherWord;
            words.emplace_back(ink, word->text);
        }
        for (const UiImage* picture : panel.GetAllInChildren<UiImage>()) {
            const Rect area = UiRect::Of(picture->Owner()).ScreenRect();
            // Pictures on a card are checked even when they take no touches; elsewhere a picture
            // may run off the edge as decoration.
            const bool onCard = Above(picture->Owner(), "Card") != nullptr;
            // One that has flown away, as the box does once it has opened, is no longer there to be touched; a shade
            // covers the whole screen.
            if (picture->Owner().IsActive() && (picture->raycastTarget || onCard) && area.Overlaps(screen) &&
                !Holds(area, screen)) {
                EXPECT_TRUE(Holds(screen, area)) << picture->Owner().name << " is cut by the screen's edge";
            }
        }
    }

    /// A button's words read as one line, the first before the second, both inside the button.
    static void ExpectOneLine(Node& button, std::string_view what) {
        const Rect first = InkOf(button.Find("~Line1")->Require<Text>());
        const Rect second = InkOf(button.Find("~Line2")->Require<Text>());
        const Rect area = UiRect::Of(button).ScreenRect();
        // Centres within a pixel of each other count as one line, even when the two words differ
        // in height.
        EXPECT_NEAR(first.Center().y, second.Center().y, 1) << what;
        EXPECT_LT(first.Max().x, second.x) << what;
        EXPECT_TRUE(Holds(area, first) && Holds(area, second)) << what << " runs out of its button";
    }

    void Close(BasePanel& panel) {
        // The Ref turns empty once the node is destroyed, which tells the wait below that the
        // panel has gone. The caller's reference must not be used after this.
        const Ref<Node> gone(panel.Owner());
        panel.Close();
        player.Until(
            "the panel to close", [&] { return !gone; }, 2);
    }

    bool IsLandscape() const { return GetParam().size.x > GetParam().size.y; }

private:
    /// Where the letters are, on the screen.
    static Rect InkOf(Text& word) {
        const Rect box = UiRect::Of(word.Owner()).ScreenRect();
        // Screen pixels for each unit of layout: a box 200 wide that covers 300 pixels gives 1.5.
        // The lower bound of 1 avoids a division by zero for a box without width.
        const float scale = box.width / std::max(UiRect::Of(word.Owner()).Size().x, 1.0f);
        const Vec2 size = word.Arranged().Size() * scale;
        const Vec2 place = FractionOf(word.style.align);
        // The alignment is a fraction of the free space: centred text 60 pixels wide in a box of
        // 300 starts (300 - 60) * 0.5 = 120 pixels from its left edge.
        return {box.x + (box.width - size.x) * place.x, box.y + (box.height - size.y) * place.y, size.x, size.y};
    }

    /// What a word is written on. The daily bonus puts its buttons over the shade of a claimed gift, yet they belong
    /// on its board.
    static Node* CardUnder(Node& panel, const Node& word) {
        // The ribbon is tried first because it may itself lie inside a card. Null means that the
        // word is checked against the screen only.
        if (Node* ribbon = Above(word, "Ribbon")) return ribbon;
        if (Node* card = Above(word, "Card")) return card;
        return Above(word, "DayPanel") ? panel.Find("~Board") : nullptr;
    }

    static Node* Above(const Node& node, std::string_view name) {
        // Starts at the parent, so a node never counts as lying above itself, and ends with null
        // past the root.
        for (Node* above = node.Parent(); above; above = above->Parent()) {
            if (above->name == name) return above;
        }
        return nullptr;
    }

    /// A pixel of slack for rounding and outlines.
    static bool Holds(const Rect& outer, const Rect& inner) {
        return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.Max().x <= outer.Max().x + 1 &&
               inner.Max().y <= outer.Max().y + 1;
    }

    static Rect Shrunk(const Rect& area) { return {area.x + 1, area.y + 1, area.width - 2, area.height - 2}; }
};

}  // namespace

TEST_P(EveryShape, EveryPanelKeepsItsWordsAndButtonsOnItsCard) {
    const std::shared_ptr<Sprite> picture = assets::Load<Sprite>("panels/notice/main");
    // Waits, measures and closes, so that the next panel opens alone. The panel passed in no
    // longer exists afterwards, which is why each call gets a new one.
    const auto look = [&](BasePanel& panel, std::string_view what, double opening = 1.2) {
        player.Wait(opening);
        ExpectFits(panel.Owner(), what);
        Close(panel);
    };
    look(ParentControlManager::Show(IsLandscape(), nullptr), "gate");
    look(RedeemCodeManager::Show(IsLandscape(), nullptr).Require<RedeemCodeScript>(), "redeem");
    BasePanel& coins = ClaimCoinManager::Show(IsLandscape(), assets::Load<Sprite>("ui/symbols/coin_pile"), 30, nullptr);
    // The coin offer is waited for here, since its button is measured before the general look,
    // which then needs no wait of its own.
    player.Wait(3);
    ExpectOneLine(*coins.Owner().Find("~Watch"), "the coins' offer");
    look(coins, "coins", 0);
    look(ShowNotifyManager::Show(picture, assets::Load<Sprite>("panels/notice/title"),
                                 assets::Load<Sprite>("panels/notice/info"), nullptr),
         "notice", 2);
    look(ViewScreenPhotoManager::Show(picture, assets::Load<Sprite>("ui/symbols/coins"), nullptr, nullptr, nullptr,
                                      nullptr),
         "photo");
    look(LoadFromAlbumManager::Show(nullptr, nullptr), "album");
    look(GameSettingManager::Show({.isStore = true,
                                   .privacyUrl = "about:privacy",
                                   .userTermsUrl = "about:terms",
                                   .forparentsUrl = "about:parents",
                                   .onClickStore = [] {},
                                   .onClickHome = [] {},
                                   .appId = "app.glimmerhoof",
                                   .rateUrl = "market://details?id=app.glimmerhoof",
                                   .followUrl = "about:videos",
                                   .contactUrl = "hello@glimmerhoof.example"}),
         "settings");

    std::vector<std::shared_ptr<Sprite>> days;
    for (const char* gift : {"coin_pile", "egg", "gift", "trophy", "palette"})
        days.push_back(assets::Load<Sprite>(std::string("ui/symbols/") + gift));
    const std::vector<std::shared_ptr<Sprite>> boxGifts = {assets::Load<Sprite>("ui/symbols/coins")};
    const auto bonus = [&] {
        return DailyBonusManager::Show(days, boxGifts, {50}, nullptr, nullptr, IsLandscape(), nullptr);
    };
    // A null here would mean that no day is due, and the steps below would have nothing to look
    // at.
    ASSERT_NE(bonus(), nullptr);
    // Looked up at each use, because the days and the box are shown by two different panels.
    const auto panel = [&]() -> Node& {
        return *player.Until("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript").node;
    };
    player.Wait(2.5);
    ExpectFits(panel(), "days");
    player.Tap("Day1");
    player.Wait(5);
    ExpectFits(panel(), "a claimed day");
    player.Tap("Thanks");
    player.UntilGone("@YUVEX::MODULE::DailyBonus::DailyBonusMainScript", 6);

    // Every day claimed, and not today: the box.
    prefs::SetInt("bonus_key", 4);
    // The date matters as much as the index: with today's date Show would return null, as it does
    // after a claim.
    prefs::SetString("bonus_claim_date", "2000-1-1");
    ASSERT_NE(bonus(), nullptr);
    player.Wait(2.5);
    ExpectFits(panel(), "the box");
    player.Tap("Box");
    player.Wait(5);
    ExpectFits(panel(), "the box's gift");
}

// Six sizes in both languages, twelve runs in all. IsLandscape passes the orientation on, so 560
// by 880 gets the upright panels.
INSTANTIATE_TEST_SUITE_P(Panels, EveryShape,
                         testing::Values(Shape{{1280, 720}, "english"}, Shape{{720, 1280}, "english"},
                                         Shape{{1024, 768}, "english"}, Shape{{768, 1024}, "english"},
                                         Shape{{1680, 720}, "english"}, Shape{{1280, 720}, "chinese"},
                                         Shape{{720, 1280}, "chinese"}, Shape{{1024, 768}, "chinese"},
                                         Shape{{768, 1024}, "chinese"}, Shape{{1680, 720}, "chinese"},
                                         Shape{{560, 880}, "english"}, Shape{{560, 880}, "chinese"}));
