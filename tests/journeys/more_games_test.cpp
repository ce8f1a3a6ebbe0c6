/*
 * Taps and shows the advertising surfaces one after another and checks that no request goes out,
 * then checks that queued reports are stored when the game loses focus. Both tests drive the game
 * through its first screen into the game scene and look at the promotion client from outside.
 */
#include "engine/net/http.h"
#include "journeys/journey.h"
#include "promotion/promote_manager.h"
#include "shell/native/qv_utils.h"

namespace {

using MoreGames = Journey;

TEST_F(MoreGames, OutOfTheBoxTheButtonAndTheClientOpenNoConnection) {
    // Compared as a difference, so requests counted before this test do not matter.
    const int sentBefore = http::TotalCount();
    player.HostAnswer(QVUtils::ACTION_RETSTR_GET_MOREGAME_ENABLED, "1");
    player.Until("!MoreGame::EmbededMoreGameScript.OnTap");
    player.Wait(1);
    player.Tap("!MoreGame::EmbededMoreGameScript.OnTap");
    // The tap's own call is the last one; the list may begin with calls made while the game
    // started.
    EXPECT_EQ(player.TakeHostCalls().back().action, QVUtils::ACTION_VOID_MOREGAME_SHOW_DIALOG);
    player.Tap("!World.StartGame");
    player.UntilScene("Game");
    player.Show("interstitial");
    player.Wait(1);
    player.Tap("!MoreGame::InterstitialPicPanel.Close");
    player.Wait(2);
    player.Tap("!MoreGame::EmbededMoreGameScript.OnTap");
    player.Show("nativead");
    player.Wait(1);
    player.Tap("!NativeAdUI.OnClickMore");
    player.Wait(1);
    player.Tap("!NativeAdUI.OnClickNavigateToRandomGame");
    player.Wait(2);
    player.Tap("!NativeAdUI.OnClickClose");
    for (const char* surface : {"minigames", "minigamebutton", "bigbutton", "moregamesentry", "ads"}) {
        player.Show(surface);
        player.Wait(1);
    }
    // Long enough for a delayed or repeated request to show up in the count.
    player.Wait(40);
    // Shows that the client was alive all along, so the unchanged count is not due to its absence.
    EXPECT_TRUE(MoreGame::PromoteManager::Instance());
    EXPECT_EQ(http::TotalCount(), sentBefore);
}

TEST_F(MoreGames, ReportsThatWaitForAServerAreKeptWhenTheGameLeavesTheScreen) {
    player.UntilScene("Game");
    player.Show("interstitial");
    player.Wait(0.5);
    // With an empty queue the check after the loss of focus would prove nothing, so the test stops
    // here.
    ASSERT_GT(MoreGame::PromoteManager::QueuedReportCount(), 0u);
    EXPECT_TRUE(player.Pref(MoreGame::PromoteManager::MORE_GAME_REPORT_EVENT).IsNull());
    player.Focus(false);
    EXPECT_FALSE(player.Pref(MoreGame::PromoteManager::MORE_GAME_REPORT_EVENT).IsNull());
    player.Focus(true);
}

}  // namespace
