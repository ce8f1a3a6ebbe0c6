/*
 * Drives the screens that are shown over the game: interludes that pay a reward, the question on
 * leaving, messages, links and text pages. The Host fixture answers the language, goes to the game
 * scene and notes the reward callbacks in heard, so that a test can compare which came and in what
 * order. Open waits 0.4 seconds after showing a screen, and that time counts in the sums of the
 * timed tests. ParentsButton answers with a channel instead, before the game scene is reached.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "shell/native/qv_utils.h"
#include "shell/qv_sound_2d.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Host : public Journey {
protected:
    Host() {
        player.HostAnswer(1402, "english");
        player.UntilScene("Game");
        const auto note = [this](const char* what) { return [=, this](auto&&...) { heard.push_back(what); }; };
        QVUtils::OnGetFreeRewardVideoStart.Add(player, note("start"));
        QVUtils::OnGetFreeRewardVideoCallback.Add(player, note("reward"));
        QVUtils::OnGetFreeRewardVideoClose.Add(player, note("close"));
    }

    void Open(std::string_view exhibit, const std::string& arguments = "") {
        player.Show(exhibit, arguments);
        player.Wait(0.4);
    }

    void TapToClose(const Target& button) {
        player.Tap(button);
        player.UntilGone("@HostScreen", 0.5);
    }

    /// Reads the screen that is open, if any, and dismisses it.
    std::string ReadAndDismiss() {
        if (player.Count("@HostScreen") == 0) return "";
        std::string words = player.Until("@HostScreen").node->Find("~Words")->Require<Text>().text;
        player.PressKey(Key::Escape);
        player.UntilGone("@HostScreen", 0.5);
        return words;
    }

    std::vector<std::string> heard;
};

}  // namespace

TEST_F(Host, EveryInterludePaysOutAfterFiveSeconds) {
    // With game time stopped, the five seconds can only pass on a clock that ignores the time
    // scale.
    frame::SetTimeScale(0);
    for (const char* act : {"FlightAct", "HatchingAct", "DanceAct"}) {
        heard.clear();
        player.Show("interlude", "Hay");
        // The second request comes while the first is running and must change nothing: one act on
        // screen and one start heard.
        player.Show("interlude", "Hay");
        player.Wait(4.8);
        EXPECT_EQ(player.Count(act), 1);
        EXPECT_THAT(heard, ElementsAre("start"));
        // From the second round on, the round before ended with this unlocked, so it must be
        // locked again by now.
        EXPECT_FALSE(QVUtils::IsGetFreeUnlocked("Hay"));
        player.Wait(0.5);
        EXPECT_THAT(heard, ElementsAre("start", "reward", "close"));
        EXPECT_TRUE(QVUtils::IsGetFreeUnlocked("Hay"));
        EXPECT_FALSE(input::IsCaptured());
    }
}

TEST_F(Host, AnInterludeThatIsClosedEarlyPaysNothing) {
    Open("interlude", "Hay");
    // 0.4 from Open and 4.45 here make 4.85 seconds, just short of the reward. The 3 seconds after
    // closing run past the fifth, so a timer still going would show up in heard.
    player.Wait(4.45);
    TapToClose("CloseInterlude");
    player.Wait(3);
    EXPECT_THAT(heard, ElementsAre("start", "close"));
    EXPECT_EQ(audio::ListenerVolume(), 1);
    EXPECT_EQ(player.Count("HostInterlude"), 0);
}

TEST_F(Host, AnInterludeIsHeardUnlessThePlayerHasMutedTheGame) {
    for (const bool isMuted : {false, true}) {
        QVSound2D::SetMute(isMuted);
        Open("interlude");
        EXPECT_EQ(audio::ListenerVolume(), 0);
        // The listener is silent either way, which hushes the game. The interlude is heard because
        // its source bypasses that volume, and muting turns the bypass off.
        EXPECT_EQ(player.Until("Acts").node->GetInChildren<AudioSource>()->bypassListenerVolume, !isMuted);
        TapToClose("CloseInterlude");
    }
}

TEST_F(Host, AnInterludeKeepsTheGameSilentWhileThePlayerIsAwayAndGivesItsSoundBackAtItsEnd) {
    Open("interlude", "Hay");
    player.Focus(false);
    player.Wait(1);
    player.Focus(true);
    EXPECT_EQ(player.Stats()["volume"].AsFloat(), 0);
    // 0.4, 1 and 4 make 5.4 seconds, so the reward comes only if the second spent away counts;
    // without it there would be 4.4.
    player.Wait(4);
    EXPECT_THAT(heard, ElementsAre("start", "reward", "close"));
    EXPECT_EQ(player.Stats()["volume"].AsFloat(), 1);
}

TEST_F(Host, EscapeAsksBeforeLeaving) {
    const auto ask = [&] {
        player.PressKey(Key::Escape);
        player.Wait(0.4);
    };
    ask();
    TapToClose("Stay");
    ask();
    EXPECT_EQ(player.Count("@HostScreen"), 1);
    ask();
    EXPECT_EQ(player.Count("@HostScreen"), 0);
    ask();
    player.Tap("Leave");
    player.Until(
        "the game to quit", [&] { return player.HasQuit(); }, 0.1);
}

TEST_F(Host, AScreenSwallowsTheTouchesMeantForTheGameAndForScreensBelow) {
    player.Wait(2);
    Open("exit");
    Open("parents");
    // Leave belongs to the exit screen underneath, so this tap must not reach it. Escape then
    // closes the top screen alone, and the exit screen is still there to swallow the press that
    // follows.
    player.Tap("Leave");
    player.PressKey(Key::Escape);
    player.Wait(0.4);
    EXPECT_EQ(player.Count("Stay"), 1);
    player.Press("30,360");
    EXPECT_TRUE(input::Touches().empty());
}

TEST_F(Host, AQuestionIsAnsweredWithItsTag) {
    const auto note = [&](int tag, const std::string& answer) { heard.push_back(fmt::format("{} {}", tag, answer)); };
    for (const char* button : {"Agree", "Refuse"}) {
        QVUtils::ShowMessageBoxYesNo("Hay", "More?", 7, note);
        player.Wait(0.4);
        TapToClose(button);
    }
    Open("message", "Done");
    TapToClose("Ok");
    EXPECT_THAT(heard, ElementsAre("7 Y", "7 N"));
}

TEST_F(Host, OnlyItsOwnPagesAndWebOrMailAddressesGetAnywhere) {
    // An empty string means that no screen opened. The escaped address ends in U+202E, which turns
    // the direction of displayed text; its UTF-8 bytes are E2 80 AE.
    const std::pair<const char*, testing::Matcher<std::string>> cases[] = {
        {"about:privacy|||1", HasSubstr("contacts no server")},
        {"https://example.org/a b\u202e", "https://example.org/a%20b%E2%80%AE"},
        {"mailto:hay@example.org", "mailto:hay@example.org"},
        {"market://details?id=hay", HasSubstr("no app store")},
        {"about:nothing", ""},
        {"noStore", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"--help", ""},
    };
    for (const auto& [address, shown] : cases) {
        Open("link", address);
        EXPECT_THAT(ReadAndDismiss(), shown) << address;
    }
    // The bar parts the address from the subject. Escaping ? and = keeps the address from adding
    // header fields, and escaping & keeps the subject from starting another.
    Open("mail", "hay@example.org?attach=x|Oats & hay");
    EXPECT_EQ(ReadAndDismiss(), "mailto:hay@example.org%3Fattach%3Dx?subject=Oats%20%26%20hay");
}

TEST_F(Host, EveryPageIsThereInBothLanguages) {
    std::set<std::string> pages;
    for (const char* language : {"english", "chinese"}) {
        player.HostAnswer(1402, language);
        for (const char* page : {"privacy", "terms", "parents", "videos"}) {
            Open(page);
            pages.insert(ReadAndDismiss());
        }
    }
    // A page that did not open left an empty string, and seven texts with one blank would
    // otherwise pass for the eight of two languages by four pages.
    pages.erase("");
    EXPECT_EQ(pages.size(), 8u);
}

namespace {

/// The title's button for parents, on a channel that the game knows and on one that it does not.
class ParentsButton : public Journey {
protected:
    void TapIt(const char* channel) {
        player.HostAnswer(126, channel);
        player.UntilScene("Game");
        player.Wait(2);
        player.Tap("!ForParents.OnClick");
        player.Wait(0.5);
    }

    bool WasAskedForThePage() {
        return std::ranges::any_of(player.TakeHostCalls(), [](const HostCall& call) { return call.action == 63; });
    }
};

}  // namespace

TEST_F(ParentsButton, OpensTheChannelsPage) {
    TapIt("GOOGLE_PLAY");
    EXPECT_TRUE(WasAskedForThePage());
    EXPECT_THAT(player.Until("@HostScreen").node->Find("~Words")->Require<Text>().text, HasSubstr("gentle game"));
}

TEST_F(ParentsButton, DoesNothingOnAChannelWithoutARecord) {
    TapIt("NOWHERE");
    EXPECT_FALSE(WasAskedForThePage());
    // Counting screens as well catches a page that opens without the host call.
    EXPECT_EQ(player.Count("@HostScreen"), 0);
}
