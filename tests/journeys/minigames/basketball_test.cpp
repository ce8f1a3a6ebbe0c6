#include "journeys/minigames/basketball_journey.h"
#include "world/save/keys.h"
#include "world/save/marrowfen.h"

namespace {

/// Every trophy on the shelf won, but the count of them one short: the game plays its whole table.
SavedGame WithTrophiesOwned(int counted) {
    SavedGame saved = BasketballJourney::Player();
    for (int number = 1; number <= 5; ++number) saved.Set(keys::TrophyOwned(number), 1);
    return saved.Set(keys::TROPHY_LEVEL, counted);
}

}  // namespace

TEST_F(BasketballJourney, ThreeBasketsWinTheFirstTrophyAndTheShelfShowsIt) {
    Open();
    EXPECT_EQ(player.Count("/TrophyShelf"), 0);
    for (int level = 0; level < 3; ++level) ASSERT_TRUE(ScoreLevel()) << "level " << level;
    UntilField(player, player.Until("@BasketballGameController"), "state", "Win");
    EXPECT_TRUE(player.Until("/Canvas/Popups/Win/Card/Prize/Trophy").IsOnScreen());
    EXPECT_EQ(player.Saved(keys::TrophyOwned(1)), Value("1"));
    EXPECT_EQ(player.Saved(keys::TROPHY_LEVEL), Value("1"));
    EXPECT_EQ(player.Saved(keys::COINS), Value("15"));

    player.Wait(1);
    player.Tap("!BasketballGameController.ExitGame#1");
    player.UntilScene("Game");
    player.Wait(3);
    EXPECT_TRUE(player.Until("/TrophyShelf/Trophy1").IsOnScreen()) << "the room turns to the new trophy";
    EXPECT_EQ(player.Count("/TrophyShelf/Trophy2"), 0);
}

TEST_F(BasketballJourney, EveryLevelCanBeScoredAndTheLastEndsTheGameWithAWin) {
    Open(WithTrophiesOwned(4));
    int coins = 0;
    for (int level = 0; level < 16; ++level) {
        ASSERT_TRUE(ScoreLevel(6)) << "level " << level;
        if (level < 15) {
            EXPECT_EQ(Level(), level + 1);
        }
    }
    UntilField(player, player.Until("@BasketballGameController"), "state", "Win");
    coins = SavedData::GetInt(keys::COINS);
    EXPECT_EQ(coins, 5 * 3 + 10 * 4 + 15 * 4 + 20 * 3 + 25 + 30);
    EXPECT_EQ(player.Saved(keys::BASKETBALL_HIGHSCORE), Value("16"));
}

TEST_F(BasketballJourney, FourMissesOfferAVideoThatBringsEveryoneBackAndThenARestart) {
    Open();
    ASSERT_TRUE(ScoreLevel());
    MissAll();
    UntilPopUp("Continue");
    player.Tap("!ArcadeGame.ShowAd");
    player.UntilGone(player.Until("@HostInterlude", 2));
    UntilLoaded();
    EXPECT_EQ(Queued(), 4) << "every creature is back";
    EXPECT_EQ(Level(), 1) << "and the game goes on where it was";

    MissAll();
    UntilPopUp("Continue");
    player.Tap("!ArcadeGame.UserCancelWatchAdPopUp");
    UntilPopUp("Lose");
    EXPECT_EQ(GameField("state"), Value("Lose"));
    player.Tap("!ArcadeGame.Restart");
    UntilLoaded();
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Queued(), 4);
    EXPECT_EQ(player.Count("/Canvas/Popups/Lose"), 0);
}

TEST_F(BasketballJourney, TheHomeButtonLeavesFromEveryState) {
    Open();
    const auto leaveFrom = [&](std::string_view state, const std::function<void()>& reach, const Target& home) {
        SCOPED_TRACE(state);
        reach();
        player.Tap(home);
        player.UntilScene("Game");
        player.Wait(1);
        OpenFromRoom();
    };
    const Target hud = "/Canvas/Hud/Back";
    leaveFrom(
        "aiming", [] {}, hud);
    leaveFrom(
        "moving to the next level",
        [&] {
            ASSERT_TRUE(ScoreLevel());
            player.Until("the move", [&] { return Game().State() == BasketballGameState::LevelTransition; });
        },
        hud);
    leaveFrom(
        "in flight",
        [&] {
            ShootWide();
            player.Wait(0.3);
        },
        hud);
    leaveFrom(
        "hopping into the cannon",
        [&] {
            ShootWide();
            UntilField(player, player.Until("@BasketballCannon"), "state", "Equipping");
        },
        hud);
    leaveFrom(
        "lost",
        [&] {
            MissAll();
            UntilPopUp("Continue");
            player.Tap("!ArcadeGame.UserCancelWatchAdPopUp");
            UntilPopUp("Lose");
        },
        "!BasketballGameController.ExitGame#1");
}
