/*
 * Checks the ways out of a running jumper: back to the room, or on to a fresh game. Each test
 * opens the game, brings it to a certain state, leaves by a button, a key or the controller's own
 * flag, and then looks at the state and the scene that follow. The controller's instance is gone
 * once the room is back, so Game() may be used only before that.
 */
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "journeys/jumper/jumper_journey.h"
#include "minigames/jumper/jumper_platform.h"
#include "world/save/keys.h"

namespace {

using Leaving = JumperJourney;

void ExpectRoom(Player& player) {
    player.UntilScene("Game");
    player.Until("@World");
    EXPECT_FALSE(JumperControllerV2::instance);
}

}  // namespace

TEST_F(Leaving, TheHomeButtonLeadsBackToTheRoomAndItsMusic) {
    Open();
    Climb();
    player.Tap("/Canvas/Hud/Back");
    EXPECT_EQ(Game().jumperState, JumperState::EXIT);
    Jump(1);
    // The one row climbed before the button was tapped is still the count.
    EXPECT_EQ(Game().animalY, 1) << "no more jumps once leaving";
    ExpectRoom(player);
    EXPECT_THAT(LoopsPlaying(player), testing::Not(testing::Contains(testing::HasSubstr("jumper"))));
    EXPECT_THAT(LoopsPlaying(player), testing::Contains(testing::HasSubstr("music/")));
}

TEST_F(Leaving, TheBackKeyOnlyAsksTheHost) {
    Open();
    // Empties the list of host calls, so that the check below sees just those that the key causes.
    player.TakeHostCalls();
    player.PressKey(Key::Escape);
    player.Wait(0.5);
    EXPECT_THAT(player.TakeHostCalls(), testing::ElementsAre(HostCall{16, ""}));
    EXPECT_EQ(Game().jumperState, JumperState::GAMEPLAY);
}

TEST_F(Leaving, FromTheContinuePopupTheLosePopupOffersAnotherGo) {
    Open(Endless());
    FallOff();
    EXPECT_EQ(player.Count("/Canvas/Hud/Back"), 0);
    UntilContinuePopup();
    player.Tap("/Canvas/Popups/Continue/Card/Close");
    player.Until("/Canvas/Popups/Lose", 2);
    player.Wait(1);
    player.Tap("/Canvas/Popups/Lose/Card/Retry");
    // The instance is tested first because Game() dereferences it, and there may be none between
    // two scenes. The old game cannot pass for the new one: its failed jump has already brought
    // its score to at least 1.
    player.Until(
        "a new game", [] { return JumperControllerV2::instance && Game().Score() == 0; }, 5);
    EXPECT_EQ(scenes::ActiveName(), "Jumper");
    EXPECT_EQ(Game().jumperState, JumperState::GAMEPLAY);
}

TEST_F(Leaving, AVideoCutShortEndsTheGameAndHomeLeadsToTheRoom) {
    Open(Endless());
    FallOff();
    UntilContinuePopup();
    player.Tap("!ArcadeGame.ShowAd");
    player.Until("@HostInterlude", 1);
    player.Wait(1);
    // Closed after about a second, before the video has run out, so it gives no continue.
    player.Tap("CloseInterlude");
    player.Until("/Canvas/Popups/Lose", 3);
    EXPECT_EQ(Game().jumperState, JumperState::GAMEOVER);
    player.Wait(1);
    player.Tap("/Canvas/Popups/Lose/Card/Home");
    ExpectRoom(player);
}

TEST_F(Leaving, AfterTheWinRetryClimbsTheNextTower) {
    Open();
    Climb(Game().GiftRow());
    player.Until("/Canvas/Popups/Win", 3);
    player.Wait(1);
    player.Tap("/Canvas/Popups/Win/Card/Retry");
    player.Until(
        "a new game", [] { return JumperControllerV2::instance && Game().Score() == 0; }, 5);
    EXPECT_GT(Game().GiftRow(), 5) << "the next gift lies higher";
}

TEST_F(Leaving, IceThatGivesWayWhileTheCurtainClosesCannotStopTheLeave) {
    Open(SavedGame().Set(keys::MINIGAME_LEVEL, 17).Set(keys::JUMPER_PLATFORMS, 2));
    // Picks the kind that holds for 1.4 s. The waits of 1 s and 0.5 s add up to 1.5 s, so it
    // breaks after the tap on Back.
    ClimbUntil([](const JumperPlatformV2& platform) { return platform.isCollapsing && platform.collapseTime < 2; });
    player.Wait(1);
    player.Tap("/Canvas/Hud/Back");
    player.Wait(0.5);
    EXPECT_TRUE(Game().PlatformAt(Game().animalY, Game().animalX)->broken);
    // The break would otherwise end in FAILED; the state must stay at EXIT for the leave to go
    // through.
    EXPECT_EQ(Game().jumperState, JumperState::EXIT);
    ExpectRoom(player);
}

TEST_F(Leaving, ALeaveAskedForByAnyPanelIsTheEndOfTheGame) {
    Open();
    Game().retry = true;
    player.RunFrames(1);
    EXPECT_EQ(Game().jumperState, JumperState::EXIT);
    player.Until(
        "a new game", [] { return JumperControllerV2::instance && Game().Score() == 0; }, 5);
}
