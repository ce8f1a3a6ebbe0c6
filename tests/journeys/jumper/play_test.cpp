/*
 * Plays whole games of the jumper and checks what they leave behind: score, saved counters, gifts,
 * popups and the look of the tower. Most tests open the game from a prepared save, climb or fall
 * by the shared steps, and then compare the controller, the scene and the save. The last test runs
 * once for each screen shape in its table.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "journeys/jumper/jumper_journey.h"
#include "minigames/jumper/jumper_platform.h"
#include "world/decor/items_display.h"
#include "world/gifts/gift_data.h"
#include "world/save/keys.h"
#include "world/save/marrowfen.h"
#include "world/save/saved_data.h"

namespace {

using Jumper = JumperJourney;

int GiftsInTheList() {
    return static_cast<int>(GiftList::Load().list.size());
}

}  // namespace

TEST_F(Jumper, AClimbToTheGiftBringsAToyThatOpensInTheRoom) {
    Open(SavedGame().Decorations(3));
    const int giftRow = Game().GiftRow();
    ASSERT_GT(giftRow, 0);
    EXPECT_LE(giftRow, 8) << "the first climb is a short one";
    const UiRect& climber = player.Until("/Canvas/Hud/Game/Progress/Climber").node->Require<UiRect>();
    const UiRect& giftMark = player.Until("/Canvas/Hud/Game/Progress/Gift").node->Require<UiRect>();
    EXPECT_GE(giftMark.AnchoredPosition().y - climber.AnchoredPosition().y, climber.Height())
        << "the gift on the progress bar stands clear of the creature's marker";

    // Empties the list, so that the gift's sound is counted from the climb alone.
    player.TakeSounds();
    Climb(giftRow);
    EXPECT_EQ(Game().Score(), giftRow);
    player.Wait(1);
    // The marker and the gift started at least one marker's height apart; now they must meet
    // within one unit.
    EXPECT_NEAR(climber.AnchoredPosition().y, giftMark.AnchoredPosition().y, 1) << "and the marker reaches it";
    EXPECT_EQ(CountSounds(player.TakeSounds(), "jumper/gift"), 1);
    player.Until("/Canvas/Popups/Win", 3);
    EXPECT_EQ(Game().jumperState, JumperState::WIN);
    // The saved count had no value before, so the first win makes it 1.
    EXPECT_EQ(SavedData::GetInt(keys::MINIGAME_LEVEL), 1);
    EXPECT_EQ(SavedData::GetInt(keys::JUMPER_HIGHSCORE), giftRow);
    ASSERT_EQ(GiftsInTheList(), 1);
    EXPECT_TRUE(player.Until("/Canvas/Popups/Win/Card/Prize/Gift").IsOnScreen());

    player.Wait(1);
    player.Tap("/Canvas/Popups/Win/Card/Home");
    player.UntilScene("Game");
    EXPECT_FALSE(JumperControllerV2::instance);
    const Spot gift = player.Until("@Giftbox");
    // With three decorations in the save, the item of level 3 is the next one, still hidden until
    // the gift is opened.
    const Node& toy = *ItemsDisplay::instance->GetDisplayItemByLevel(3);
    EXPECT_FALSE(toy.IsActive());
    ScrollTo(player, gift.World().x);
    // The box takes several taps, and the loop ends as soon as it is gone. Ten tries keep a box
    // that does not open from holding up the test for ever; the checks below then fail.
    for (int tries = 0; tries < 10 && !gift.IsGone(); ++tries) {
        player.Wait(0.5);
        player.Tap(gift);
    }
    EXPECT_EQ(SavedData::GetInt(keys::ItemUnlocked(3)), 1);
    EXPECT_TRUE(toy.IsActive());
}

TEST_F(Jumper, WithNoListOfGiftsTheWinShowsNoGift) {
    // Only a room that has opened a gift keeps a list; the jumper opened straight away finds none.
    player.setup.scene = "Jumper";
    player.Until("@JumperControllerV2");
    player.Wait(1);
    Climb(Game().GiftRow());
    player.Until("/Canvas/Popups/Win", 3);
    player.Wait(1);
    EXPECT_FALSE(SavedData::HasKey(keys::GIFT_LIST));
    EXPECT_EQ(player.Until("/Canvas/Popups/Win/Card/Prize").node->GetInChildren<UiImage>(), nullptr)
        << "the card shows no prize";
    // The win leaves the saved level unwritten here, unlike the win with a list, which sets it to
    // 1.
    EXPECT_TRUE(player.Saved(keys::MINIGAME_LEVEL).IsNull());
}

TEST_F(Jumper, TheWorldMovesDownTwiceOnALongClimbAndTakesTheGiftAlong) {
    Open(SavedGame().Set(keys::MINIGAME_LEVEL, 5));
    const int giftRow = Game().GiftRow();
    // The climb below stops after 21 rows, so the gift must lie at least one row higher, or the
    // game would be won before the checks.
    ASSERT_GE(giftRow, 22);
    const auto skyAt = [] { return scenes::FindByPath("/Sky/Top")->Require<SpriteRenderer>().color; };
    const Color lowSky = skyAt();

    Climb(21);
    EXPECT_EQ(Game().chunkIndex, 2);
    const Vec3 creature = Game().Animal().Position();
    // Each shift takes the world back down, so after two of them the creature's height is below
    // two shift distances, though it has climbed 21 rows.
    EXPECT_LT(creature.y, 2 * Game().repositionDistance) << "the numbers stay small";

    // The gift row has been made before the shifts, and its gift still stands on its platform.
    const JumperPlatformV2* giftPlatform = nullptr;
    for (int column = 0; column < 7; ++column) {
        // Counted from the creature's present row, because the shifts change the row numbers. With
        // the gift at row 25, for example, it is 4 rows above a creature that has climbed 21.
        if (const JumperPlatformV2* platform = Game().PlatformAt(Game().animalY + giftRow - 21, column)) {
            giftPlatform = platform;
        }
    }
    ASSERT_NE(giftPlatform, nullptr);
    ASSERT_TRUE(giftPlatform->gift);
    // A shift that moved the platform but not its gift, or moved the gift twice, would show up as
    // a gap between the two.
    EXPECT_NEAR(giftPlatform->gift->Position().x, giftPlatform->Owner().Position().x, 0.01);
    EXPECT_NEAR(giftPlatform->gift->Position().y - giftPlatform->Owner().Position().y, 0.55, 0.1);

    // Nothing is left of rows that the ring has let go.
    for (const Spot& coin : player.Find("@JumperCoinV2")) {
        // The ring holds ten rows, so the limit lies ten rows' worth of height below the creature.
        EXPECT_GT(coin.World().y, creature.y - 10 * 6) << "a coin outlived its row";
    }
    EXPECT_NE(skyAt(), lowSky);
    EXPECT_EQ(player.Count("/Camera/Meadow/Hills"), 0) << "the meadow is far below";
    EXPECT_LT(player.Until("/Ground").World().y, creature.y - Game().repositionDistance) << "and stays there";
    EXPECT_GE(player.Find("@BackgroundChunk").size(), 2U);

    // Climbs the rest of the way, to show that the game can still be won after the shifts.
    Climb(giftRow - 21);
    player.Until("/Canvas/Popups/Win", 3);
    EXPECT_EQ(Game().Score(), giftRow);
}

TEST_F(Jumper, AFallCanBeContinuedByVideoAsOftenAsWantedOrDeclined) {
    Open(Endless());
    FallOff();
    // A failed jump has already moved animalY on to the row that it missed, which is why the score
    // equals it.
    int fellAt = Game().animalY;
    const int score = Game().Score();
    EXPECT_EQ(score, fellAt) << "the failed jump counts";
    UntilContinuePopup();

    // An earlier video, which nobody waited for, ended without a reward.
    Marrowfen::Marrowfen::instance->currentGetFreeKey = Marrowfen::Marrowfen::getFreeFailed;
    for (int video = 0; video < 2; ++video) {
        SCOPED_TRACE(video);
        player.Tap("!ArcadeGame.ShowAd");
        EXPECT_EQ(Game().jumperState, JumperState::WATCH_AD_TO_CONTINUE);
        // Nobody closes the interlude, so it runs to its end and earns the continue.
        player.UntilGone(player.Until("@HostInterlude", 1));
        player.Until(
            "the continue", [] { return Game().jumperState == JumperState::GAMEPLAY; }, 1);
        EXPECT_TRUE(Game().IsJumping()) << "on its way up";
        UntilStanding();
        EXPECT_EQ(Game().animalY, fellAt) << "back on the row it fell at";
        // The creature fell where there was no platform, so it has to be put on the path's
        // platform in that row, from which the climb can go on.
        EXPECT_TRUE(Game().PlatformAt(Game().animalY, Game().animalX)->isCorrectPath);
        EXPECT_FALSE(IsShown("Continue"));
        // One row up before the next fall, so that the second round falls at a higher row than the
        // first and cannot pass on old values.
        Climb();
        FallOff();
        fellAt = Game().animalY;
        UntilContinuePopup();
    }

    player.Tap("/Canvas/Popups/Continue/Card/Close");
    player.Until("/Canvas/Popups/Lose", 2);
    EXPECT_EQ(Game().jumperState, JumperState::GAMEOVER);
    // A declined continue ends the game, and the score is saved then, the failed jump included.
    EXPECT_EQ(SavedData::GetInt(keys::JUMPER_HIGHSCORE), Game().Score());
}

TEST_F(Jumper, TheCountersAtTheTopFadeUnderThePopupsAndComeBackForTheNextGame) {
    // The scene is loaded afresh for the next game.
    const auto hudAlpha = [] { return scenes::FindByPath("/Canvas/Hud/Game")->Require<CanvasGroup>().alpha; };
    Open(Endless());
    EXPECT_EQ(hudAlpha(), 1);
    FallOff();
    UntilContinuePopup();
    EXPECT_EQ(hudAlpha(), 0) << "the ribbon would lie across the score";
    player.Tap("/Canvas/Popups/Continue/Card/Close");
    player.Until("/Canvas/Popups/Lose", 2);
    player.Wait(0.5);
    EXPECT_EQ(hudAlpha(), 0);
    // The scene loads again, and the new counters must reach full alpha within four seconds.
    player.Tap("!ArcadeGame.Restart");
    player.Until(
        "the counters", [&] { return hudAlpha() == 1; }, 4);
}

// A screen size with the camera size and the ground height expected for it.
struct ScreenFit {
    Vec2i size;
    float cameraSize;
    float groundY;
};

class ScreenShapes : public JumperJourney, public testing::WithParamInterface<ScreenFit> {};

TEST_P(ScreenShapes, OnlyAFourByThreeScreenSeesMoreOfTheTower) {
    // Set before Open, so that the scene is laid out for this size from its start.
    player.setup.size = GetParam().size;
    Open();
    EXPECT_FLOAT_EQ(scenes::FindByPath("/Camera")->Require<Camera>().orthographicSize, GetParam().cameraSize);
    EXPECT_FLOAT_EQ(scenes::FindByPath("/Ground")->Position().y, GetParam().groundY);
    Climb(2);
}

// 1024 by 768 is 4:3 and gets the larger camera size, 13, with the ground one unit lower. 16:9 and
// the wider 21:9 screen share 9 and 0, so extra width alone changes neither.
INSTANTIATE_TEST_SUITE_P(Jumper, ScreenShapes,
                         testing::Values(ScreenFit{{1024, 768}, 13, -1}, ScreenFit{{1280, 720}, 9, 0},
                                         ScreenFit{{2520, 1080}, 9, 0}));
