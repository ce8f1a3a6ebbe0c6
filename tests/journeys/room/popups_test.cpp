/*
 * Checks the popups of the room: what their videos pay, how they shorten an egg's wait, and that
 * they block the room while open and free it when closed. Open and Dismiss frame most tests, with
 * WatchVideo or CoinsForAVideo between them on a popup that is already open. RoomTakesTouches
 * tries a real drag and so tells whether something still covers the room. The list of games, at
 * the end, is tested through the same helpers.
 */
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "host/native_action.h"
#include "journeys/room/room_journey.h"
#include "world/popups/popup_controller.h"
#include "world/save/keys.h"
#include "world/world.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// Turns minutes into the seconds of player.setup.now. player.Skip takes minutes as they are, so it
// needs no such factor.
constexpr double MINUTE = 60;

class Popup : public RoomJourney {
protected:
    static SavedGame OneAdult() { return SavedGame().Set(keys::TUTORIAL_MODE, 1).Adult(UnicornTypes::SmallBlue, -3); }

    // Expects no popup to be open yet, since the wait goes by name and an older one would end it
    // at once. The half second lets the new one settle before it is touched.
    void Open(const Target& opener) {
        player.Tap(opener);
        player.Until("@PopupController", 1);
        player.Wait(0.5);
    }

    void Dismiss() {
        player.Tap("!PopupController.Close");
        player.UntilGone("@PopupController", 1);
    }

    void WatchVideo() {
        player.Tap("!PopupController.ButtonPress");
        player.UntilGone(player.Until("@HostInterlude", 1));
        player.Wait(1);
    }

    // Returns the difference and not the total, so it can be called several times in a row on the
    // same popup.
    int CoinsForAVideo() {
        const int before = Coins();
        WatchVideo();
        return Coins() - before;
    }

    std::string TextOf(const Target& label) { return player.Until(label).node->GetInChildren<Text>()->text; }

    // Drags 100 pixels sideways along the top edge, 4 pixels below it, and sees whether the camera
    // moved. The direction depends on the side on which the camera stands, because at an end of
    // the room it could not move further out. A true answer leaves the room scrolled.
    bool RoomTakesTouches() {
        const float before = CameraX();
        const Vec2 wall(player.setup.size.x / 2, player.setup.size.y - 4);
        player.Drag(wall, wall + Vec2(before > 0 ? 100 : -100, 0), 0.1);
        return CameraX() != before;
    }
};

TEST_F(Popup, TheFirstThreeVideosOfEachDayPayDouble) {
    OneAdult().WriteFor(player);
    EarlierRun([&] {
        EnterRoom(player);
        Open("@VideoBox");
        EXPECT_EQ(CoinsForAVideo(), 60);
        EXPECT_EQ(CoinsForAVideo(), 60);
    });
    EnterRoom(player);
    Open("@VideoBox");
    EXPECT_EQ(player.Count("Double"), 2) << "on the box and on the popup";
    // The third double payment comes after a restart, so the number of videos watched today must
    // have been saved.
    EXPECT_EQ(CoinsForAVideo(), 60);
    EXPECT_EQ(player.Count("Double"), 0);
    EXPECT_EQ(TextOf("Amount"), "30");
    EXPECT_EQ(CoinsForAVideo(), 30);
    // Three times 60 and once 30.
    EXPECT_EQ(player.Saved(keys::COINS), Value("210"));

    Dismiss();
    // A whole day in minutes. Leaving for the title and coming back makes the room look at the new
    // day.
    player.Skip(24 * 60);
    player.Tap("!World.Back");
    EnterRoom(player);
    Open("@VideoBox");
    EXPECT_EQ(CoinsForAVideo(), 60);
}

TEST_F(Popup, AVideoThatIsCutShortPaysNothingAndMayBeTriedAgain) {
    Enter(OneAdult());
    Open("@VideoBox");
    player.Tap("!PopupController.ButtonPress");
    player.Wait(1.5);
    player.Tap("CloseInterlude");
    player.Wait(2);
    EXPECT_EQ(Coins(), 0);
    // The popup is still open after the broken video, so it is used again without a tap on the
    // box.
    EXPECT_EQ(CoinsForAVideo(), 60);
}

TEST_F(Popup, WithNoVideoReadyTheToastSaysSoAndNothingElseHappens) {
    // Set before the room opens, so that the game hears from the start that no video is ready.
    player.HostAnswer(NativeAction::ACTION_RETSTR_ADCOLONY_IS_READY, "0");
    EnterRoom(player);
    Open("@VideoBox");
    player.Tap("!PopupController.ButtonPress");
    player.Wait(1);
    EXPECT_EQ(player.Count("@HostInterlude"), 0);
    player.Tap("!GlobalMessage.HideOnClick");
    EXPECT_EQ(player.Count("@GlobalMessage"), 0);
    // Back at None, the popup is not left waiting for a video that will never come.
    EXPECT_EQ(player.Field("@PopupController", "adState"), Value("None"));
}

TEST_F(Popup, VideosShortenAnEggsWaitForGood) {
    OneAdult().Egg(UnicornTypes::SmallPinky, 1, player.setup.now + 80 * MINUTE).WriteFor(player);
    const auto minutesLeft = [&] { return player.Field("@Timer", "secondsLeft").AsDouble() / MINUTE; };
    EarlierRun([&] {
        EnterRoom(player);
        Open("@Timer");
        EXPECT_EQ(player.Count("Discount"), 1);
        WatchVideo();
        // Three tenths of 80 minutes are 24, which leaves 56. The half minute of tolerance covers
        // the time spent watching.
        EXPECT_NEAR(minutesLeft(), 56, 0.5) << "three tenths of a long wait";
        EXPECT_TRUE(RoomTakesTouches());
    });
    EnterRoom(player);
    // Read in a new run, so the shortened wait must have been saved and not just shown.
    EXPECT_NEAR(minutesLeft(), 56, 0.5);
    Open("@BaseBabyBehaviour");
    // The discount was there at 80 minutes and is gone at 56.
    EXPECT_EQ(player.Count("Discount"), 0);
    WatchVideo();
    // A shorter wait loses a fixed 20 minutes: 56 - 20 = 36.
    EXPECT_NEAR(minutesLeft(), 36, 0.8) << "twenty minutes of a shorter one";

    // Leaves about 11 minutes, fewer than the 20 that a video takes off, so the popup must show
    // 00:00 and not a time below zero.
    player.Skip(25);
    Open("@Timer");
    EXPECT_EQ(TextOf("After"), "00:00");
    WatchVideo();
    EXPECT_EQ(player.Field("@BaseBabyBehaviour", "state"), Value("CanGrow"));
}

TEST_F(Popup, EachOneBlocksTheRoomAndGivesItBackByEitherButton) {
    Enter(OneAdult().Set(keys::GAMES_UNLOCKED, 1));
    const auto expectBlockedUntil = [&](const char* button) {
        // First makes sure that the open popup stops the drag; otherwise the success after the tap
        // would prove nothing.
        EXPECT_FALSE(RoomTakesTouches());
        player.Tap(button);
        player.Wait(0.1);
        EXPECT_EQ(player.Count("@PopupController"), 0);
        EXPECT_TRUE(RoomTakesTouches());
    };
    // The box and the shop come twice, to show that they open again after others have been closed.
    for (const char* opener : {"@VideoBox", "!World.Shop", "!World.GamesOpen", "@VideoBox", "!World.Shop"}) {
        SCOPED_TRACE(opener);
        Open(opener);
        expectBlockedUntil("!PopupController.Close");
    }
    // No touch in this room opens these.
    for (const Popups kind :
         {Popups::MatchingMachine, Popups::AdToSkipMatching, Popups::Win, Popups::Lose, Popups::WatchAdToContinue}) {
        for (const char* button : {"!PopupController.Close", "!PopupController.ButtonPress"}) {
            SCOPED_TRACE(NameOf(kind) + button);
            // Made directly through World, and afresh for either button, since the first button
            // has already closed the popup before.
            World::instance->CreatePopup(kind);
            player.Wait(0.5);
            expectBlockedUntil(button);
        }
    }
}

/// The screen's shapes, from 4:3 to 21:9.
class PopupOnEveryShape : public Popup, public testing::WithParamInterface<Vec2i> {
protected:
    PopupOnEveryShape() { player.setup.size = GetParam(); }
};

TEST_P(PopupOnEveryShape, KeepsItsCloseButtonWhollyOnTheScreen) {
    Enter(OneAdult().Set(keys::GAMES_UNLOCKED, 1));
    const Vec2 screen = GetParam();
    for (const char* opener : {"@VideoBox", "!World.Shop", "!World.GamesOpen"}) {
        SCOPED_TRACE(opener);
        Open(opener);
        const Rect button = UiRect::Of(*player.Until("!PopupController.Close").node).ScreenRect();
        // Both corners are compared with the screen, so a button that sticks out by one pixel on
        // any side fails.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(button.Min(), Vec2(0))) &&
                    glm::all(glm::lessThanEqual(button.Max(), screen)))
            << button.x << " " << button.y << " " << button.width << " " << button.height;
        Dismiss();
    }
}

INSTANTIATE_TEST_SUITE_P(Popup, PopupOnEveryShape,
                         testing::Values(Vec2i{1024, 768}, Vec2i{1920, 1080}, Vec2i{2520, 1080}));

TEST_F(Popup, ANewOneClosesTheVideoOfferUnderIt) {
    Enter(OneAdult());
    Open("@VideoBox");
    World::instance->CreatePopup(Popups::BonusCoins, nullptr, nullptr, 25);
    player.Wait(0.5);
    // One popup and not two: the offer has made way for the coins.
    EXPECT_EQ(player.Count("@PopupController"), 1);
    EXPECT_TRUE(World::instance->IsCovered());

    // Aims at a bare point near the left edge and not at a button, and the 25 coins must come all
    // the same.
    player.Tap(Vec2(30, 300));
    player.Wait(1);
    EXPECT_EQ(Coins(), 25);
    // Works only if the closed offer has left nothing covering the room.
    Open("@VideoBox");
}

TEST_F(Popup, ThePrivacyCardLeadsToTheHostsPageAndLeavesTheGamePlayable) {
    player.Until("!World.StartGame");
    player.Wait(0.6);
    Open("!World.PrivacyPolicy");
    player.Tap("!HandlePrivacyPolicy.ShowPrivacyPolicy");
    EXPECT_THAT(player.TakeHostCalls(), Contains(HostCall{NativeAction::ACTION_VOID_OPENURL, "about:privacy|||1"}));
    player.Wait(0.5);
    // Escape closes the page of the host alone; the card under it is still open and needs its own
    // Dismiss.
    player.PressKey(Key::Escape);
    player.UntilGone("@HostScreen", 1);
    Dismiss();
    EnterRoom(player);
    EXPECT_TRUE(RoomTakesTouches());
}

class GameList : public Popup {
protected:
    // Keeps the order of the cards, so a test can compare the whole list at once.
    std::vector<bool> Playable() {
        std::vector<bool> playable;
        for (const Spot& entry : player.Find("@GameListGame")) playable.push_back(FieldOf(entry, "playable") == "true");
        return playable;
    }

    bool IsAnnouncing() { return player.Field("@NewItemNotification#0", "state") == Value("Enabled"); }
};

TEST_F(GameList, AGameOpensOnlyWithItsGrownCreature) {
    Enter(OneAdult()
              .Set(keys::GAMES_UNLOCKED, 1)
              .Adult(UnicornTypes::SmallMint, 3)
              .Egg(UnicornTypes::SmallPinky, 0, player.setup.now + 60 * MINUTE));
    Open("!World.GamesOpen");
    // Two creatures are grown, so two games are open. SmallPinky is still an egg and does not
    // count.
    EXPECT_THAT(Playable(), ElementsAre(true, false, true, false));

    player.TakeSounds();
    player.Tap("!World.PlayDrawing#0");
    player.Tap("!World.PlayDrawing#1");
    EXPECT_EQ(CountSounds(player.TakeSounds(), "ui/not_enough"), 2);
    // A refused game must leave no mark of having been played, while the one that opens writes
    // "1".
    EXPECT_TRUE(player.Saved(keys::GamePlayed("Drawing")).IsNull());
    player.Tap("!World.PlayBasketball#1");
    EXPECT_EQ(player.Saved(keys::GamePlayed("Basketball")), Value("1"));
}

TEST_F(GameList, ANewGameIsAnnouncedUntilTheListHasBeenSeen) {
    Enter(OneAdult().Set(keys::GAMES_UNLOCKED, 1).Adult(UnicornTypes::SmallPinky, 3));
    EXPECT_TRUE(IsAnnouncing());
    Open("!World.GamesOpen");
    // Opening the list is enough to end the announcement, and closing it must not bring it back.
    EXPECT_FALSE(IsAnnouncing());
    Dismiss();
    EXPECT_FALSE(IsAnnouncing());
}

TEST_F(GameList, NothingIsAnnouncedToAChildWithOneCreature) {
    Enter(OneAdult().Set(keys::GAMES_UNLOCKED, 1));
    // Opens and closes another popup first, as coming back to the room must not set off an
    // announcement either.
    Open("@VideoBox");
    Dismiss();
    EXPECT_FALSE(IsAnnouncing());
}

}  // namespace
