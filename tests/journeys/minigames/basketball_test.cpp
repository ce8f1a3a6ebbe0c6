/*
 * Plays whole basketball games by touch, through wins, losses and returns to the room, and checks
 * the result both in the running game and in the saved data. The fixture does the aiming, shooting
 * and waiting; a test picks the starting save, drives the game into one situation and compares
 * popups, controller fields, saved keys or ball states. The saved trophy count sets the length of
 * a game: none gives a win after three baskets, four can run to the end of the table, and five
 * makes the next visit endless.
 */
#include "engine/core/frame.h"
#include "journeys/minigames/basketball_journey.h"
#include "world/save/keys.h"
#include "world/save/marrowfen.h"

namespace {

/// Every trophy on the shelf won, but the count of them one short: the game plays its whole table.
SavedGame WithTrophiesOwned(int counted) {
    SavedGame saved = BasketballJourney::Player();
    for (int number = 1; number <= 5; ++number) saved.Set(keys::TrophyOwned(number), 1);
    // The count is a key of its own beside the five owned flags, so it may disagree with them: the
    // tests pass 1 or 4 while all five flags are set.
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

    // The win popup needs this second to grow in before its button takes the tap, as in
    // UntilPopUp().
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
        // Level() gives -1 once the state is Win, so the basket that ends the game has no next
        // level to compare.
        if (level < 15) {
            EXPECT_EQ(Level(), level + 1);
        }
    }
    UntilField(player, player.Until("@BasketballGameController"), "state", "Win");
    coins = SavedData::GetInt(keys::COINS);
    // One payment for each of the 16 levels: three of 5, four of 10, four of 15, three of 20, then
    // 25 and 30, which makes 230.
    EXPECT_EQ(coins, 5 * 3 + 10 * 4 + 15 * 4 + 20 * 3 + 25 + 30);
    EXPECT_EQ(player.Saved(keys::BASKETBALL_HIGHSCORE), Value("16"));
}

TEST_F(BasketballJourney, TheFirstBasketHangsInTheMiddleAndLaterOnesStandAsideUnlessTheySwingSideways) {
    Open(WithTrophiesOwned(4));
    // Reads the basket's x once the state is back to Gameplay; during the move between levels it
    // would be a position on the way.
    const auto settledAt = [&] {
        player.Until("the basket in place", [&] { return Game().State() == BasketballGameState::Gameplay; });
        return player.Until("/Hoop/Basket").node->LocalPosition().x;
    };
    EXPECT_NEAR(settledAt(), 0, 0.01);
    // Levels 1 to 3 keep still, and level 4 swings sideways from the middle.
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_TRUE(ScoreLevel(6));
        const float x = settledAt();
        if (level < 4) {
            EXPECT_GE(x, -4);
            EXPECT_LE(x, -2);
        } else {
            EXPECT_NEAR(x, 0, 0.1);
        }
    }
    // Level 4 was read just as play began, hence the 0.1 allowed around the middle. After 0.8
    // seconds more the swing must have carried it clearly to the left.
    player.Wait(0.8);
    const float swung = player.Until("/Hoop/Basket").node->LocalPosition().x;
    EXPECT_LT(swung, -0.5);
    // The limit is a float like the position: -2.4f lies slightly below the double -2.4, so a
    // basket exactly at -2.4f would fail against the double.
    EXPECT_GE(swung, -2.4f);
}

TEST_F(BasketballJourney, AFingerRoughlyOnTheBasketScoresOnTheFirstLevels) {
    // Off the middle of the rim, above and below it: each lands in, one creature for each level.
    const Vec2 rough[] = {{-0.3f, -0.5f}, {0.3f, 1}, {0, 0.5f}, {-0.6f, 0}};
    Open(WithTrophiesOwned(1));
    // The level also picks the offset from `rough`, so a longer loop needs more entries there.
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        player.Wait(1.5);
        ASSERT_TRUE(DragOntoBasket(rough[level]));
        EXPECT_EQ(Queued(), 4) << "no creature was lost on the way";
    }
}

TEST_F(BasketballJourney, FourMissesOfferAVideoThatBringsEveryoneBackAndThenARestart) {
    Open();
    // One basket first, so that going on at level 1 can be told from starting over at level 0.
    ASSERT_TRUE(ScoreLevel());
    MissAll();
    UntilPopUp("Continue");
    player.Tap("!ArcadeGame.ShowAd");
    player.UntilGone(player.Until("@HostInterlude", 2));
    UntilLoaded();
    EXPECT_EQ(Queued(), 4) << "every creature is back";
    EXPECT_EQ(Level(), 1) << "and the game goes on where it was";

    // The same loss again, but with the video refused: that leads to Lose, and its restart drops
    // the level reached.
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
    // Expects the game to be open, brings it into the state with `reach`, leaves by `home` and
    // opens it again, so the next call starts from a new game.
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
            // ASSERT_TRUE leaves just the function it stands in, which must return void, as this
            // lambda does.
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
            // The shot creature has to be followed by the next one, so this waits for the cannon's
            // state instead of a fixed time.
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

TEST_F(BasketballJourney, TheShotFollowsItsDottedLine) {
    Open();
    // Aim() leaves the finger down, so the dots are gathered while the shot is still being aimed,
    // before Release() fires it.
    Aim(-12);
    std::vector<Vec3> dots;
    for (const Spot& dot : player.Find("/Cannon/Dots")) {
        for (const auto& child : dot.node->Children()) {
            if (child->IsActive()) dots.push_back(child->Position());
        }
    }
    ASSERT_EQ(dots.size(), 18u);
    player.Release();
    std::vector<Vec3> flight;
    // One position for each of 80 frames, to be searched for the point nearest to each dot.
    for (int frame = 0; frame < 80; ++frame) {
        player.RunFrames();
        flight.push_back(Ball(0).Owner().Position());
    }
    for (const Vec3& dot : dots) {
        // Compared in x and y alone, so a difference in depth between dots and creature does not
        // count.
        const auto nearest = std::ranges::min(flight, {}, [&](Vec3 at) { return glm::distance(Vec2(at), Vec2(dot)); });
        EXPECT_LT(glm::distance(Vec2(nearest), Vec2(dot)), 0.06f) << "dot at " << dot.x << ", " << dot.y;
    }
}

TEST_F(BasketballJourney, ACreatureThatComesToRestOnTheBoardIsAMissAfterAMoment) {
    Open();
    // Set down on the top of the board, as a shot that falls short of the rim and bounces up there would be.
    BasketballBall& ball = Ball(3);
    const Vec3 boardTop = player.Until("board").World() + Vec3(0.17f, 1.45f, 0);
    // Loaded and shot by hand, without the cannon: with no velocity the creature just drops the
    // half unit onto the board.
    ball.EnterCannon();
    ball.Owner().SetPosition({boardTop.x, boardTop.y + 0.5f, ball.Owner().Position().z});
    ball.ShootFromCannon(Vec3(0));
    player.Wait(1);
    // Still InAir after 1 second and leaving after 2.5, so the moment of rest must run out between
    // the two.
    EXPECT_EQ(ball.state, BasketballAnimalState::InAir) << "still at rest up there";
    player.Wait(1.5);
    EXPECT_EQ(ball.state, BasketballAnimalState::MoveOffScreen);
    EXPECT_EQ(Queued(), 3);
}

TEST_F(BasketballJourney, WhatACreatureRestedOnInTheQueueDoesNotCutItsLandingShort) {
    Open();
    ShootWide();
    UntilOutcome(0);
    // The second creature has stood in the queue through the first one's shot, long enough to count as rested.
    EXPECT_EQ(player.Field("@BasketballBall#1", "canSwitchState"), Value(true));
    UntilLoaded();
    // This shoots the second creature, Ball(1), whose flag was just seen to be true. The shot has
    // to clear it, or the landing would count as rested at once.
    ShootWide();
    player.Until("the shot", [&] { return Ball(1).state == BasketballAnimalState::InAir; });
    EXPECT_EQ(player.Field("@BasketballBall#1", "canSwitchState"), Value(false));
    player.Until("the landing", [&] { return Ball(1).state == BasketballAnimalState::RemoveFromScreen; });
    // Taken in the frame where the landing is seen, so the difference below is the time spent
    // lying still.
    const double landed = frame::Time();
    player.Until("the creature to roll away", [&] { return Ball(1).state == BasketballAnimalState::MoveOffScreen; });
    EXPECT_GE(frame::Time() - landed, 0.5) << "it lies still a moment first";
}

TEST_F(BasketballJourney, AFailedVideoLeftFromEarlierDoesNotEndTheNextContinue) {
    Open();
    MissAll();
    UntilPopUp("Continue");
    // Puts the failed result in place just before the video is asked for, as an earlier failure
    // would have left it.
    Marrowfen::Marrowfen::instance->currentGetFreeKey = Marrowfen::Marrowfen::getFreeFailed;
    player.Tap("!ArcadeGame.ShowAd");
    player.UntilGone(player.Until("@HostInterlude", 2));
    UntilLoaded();
    EXPECT_EQ(Queued(), 4);
    EXPECT_EQ(player.Count("/Canvas/Popups/Lose"), 0);
}

TEST_F(BasketballJourney, ADamagedCountOfTrophiesIsTakenAsNoneOrAll) {
    struct Case {
        int saved;
        bool endless;
    };
    for (const Case& c : {Case{-3, false}, Case{99, true}}) {
        SCOPED_TRACE(c.saved);
        // The first case starts the player with the damaged save. The second goes back to the room
        // and changes the value in the running game, then opens the game anew so that it is read
        // again.
        if (player.HasStarted()) {
            player.Tap("/Canvas/Hud/Back");
            player.UntilScene("Game");
            SavedData::SetInt(keys::TROPHY_LEVEL, c.saved);
            player.Wait(1);
            OpenFromRoom();
        } else {
            Open(Player().Set(keys::TROPHY_LEVEL, c.saved));
        }
        EXPECT_EQ(GameField("endlessMode"), Value(c.endless));
        EXPECT_EQ(player.Count("/Canvas/Hud/Game/Progress"), c.endless ? 0 : 1);
    }
}

TEST_F(BasketballJourney, TheLastTrophyMakesTheNextVisitEndlessWhereOnlyANewBestWins) {
    SavedGame saved = WithTrophiesOwned(4);
    Open(saved.Set(keys::TrophyOwned(5), 0));
    // With the fifth trophy not yet owned the win comes after 15 baskets, not the 16 needed when
    // all five are.
    for (int level = 0; level < 15; ++level) ASSERT_TRUE(ScoreLevel(6)) << "level " << level;
    UntilPopUp("Win");
    EXPECT_EQ(player.Saved(keys::TROPHY_LEVEL), Value("5"));
    player.Tap("!ArcadeGame.Restart");
    UntilLoaded();
    EXPECT_EQ(GameField("endlessMode"), Value(false)) << "not until the game is opened again";
    EXPECT_EQ(player.Count("/Canvas/Hud/Game/Progress"), 0);

    player.Tap("/Canvas/Hud/Back");
    player.UntilScene("Game");
    player.Wait(1);
    OpenFromRoom();
    EXPECT_EQ(GameField("endlessMode"), Value(true));
    const int best = SavedData::GetInt(keys::BASKETBALL_HIGHSCORE);
    // Runs one basket past the best: with a best of 15 it counts from 0 to 15, which is 16
    // baskets.
    for (int basket = 0; basket <= best; ++basket) ASSERT_TRUE(ScoreLevel(6));
    // Missing with a new best goes straight to Win; the same misses without a basket, further
    // down, bring the Continue offer.
    MissAll();
    UntilPopUp("Win");
    EXPECT_EQ(player.Saved(keys::BASKETBALL_HIGHSCORE), Value(std::to_string(best + 1)));

    player.Tap("!ArcadeGame.Restart");
    UntilLoaded();
    MissAll();
    UntilPopUp("Continue");
}

TEST_F(BasketballJourney, TheBackKeyAsksTheHostWhetherToQuitAndTheGameGoesOn) {
    Open();
    // Empties the list of calls made while opening, so that the count below covers just the key
    // press.
    player.TakeHostCalls();
    player.PressKey(Key::Escape);
    player.Wait(0.5);
    const auto calls = player.TakeHostCalls();
    EXPECT_EQ(std::ranges::count(calls, HostCall{16, ""}), 1);
    EXPECT_EQ(GameField("goBack"), Value(false));
    EXPECT_EQ(GameField("state"), Value("Gameplay"));
}
