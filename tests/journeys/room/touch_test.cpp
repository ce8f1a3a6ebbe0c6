/*
 * Puts a finger on the room and checks what it moves, collects or lets go of, and when a hand
 * points at a gift. Places are given in world units and drags in screen pixels, and the constants
 * below convert between them. Tests that tap something far off scroll there first, because a tap
 * needs a point on the screen. The hand is watched frame by frame, so that even a brief wrong
 * showing is caught.
 */
#include "journeys/room/room_journey.h"
#include "world/world.h"

namespace {

constexpr float PIXELS_TO_THE_UNIT = 90;
// Half of a window 1280 pixels wide: 640 / 90 is about 7.11 units.
constexpr float HALF_VIEW = 640 / PIXELS_TO_THE_UNIT;
const Vec2 BARE_WALL(640, 600);

}  // namespace

// The camera moves against the finger: 270 pixels to the right take it 3 units left, and the 50
// upright pixels do nothing. GardenFar shifts by 0.15 of that, 0.45 units. The view's edge stops
// at -18 and 14, so the camera's centre stays between about -10.89 and 6.89.
TEST_F(RoomJourney, TheRoomSlidesWithTheFingerAndStopsAtItsEnds) {
    EnterRoom(player);
    const float start = CameraX();
    const float farStart = player.Until("GardenFar").World().x;
    player.Drag(BARE_WALL, BARE_WALL + Vec2(3 * PIXELS_TO_THE_UNIT, 50));
    EXPECT_NEAR(CameraX(), start - 3, 0.01);
    EXPECT_NEAR(player.Until("GardenFar").World().x, farStart - 3 * 0.15, 0.01);
    EXPECT_EQ(player.Until("@CameraMovement").World().y, 1.9f);

    ScrollTo(player, -100);
    EXPECT_NEAR(CameraX(), -18 + HALF_VIEW, 0.01);
    ScrollTo(player, 100);
    EXPECT_NEAR(CameraX(), 14 - HALF_VIEW, 0.01);
}

TEST_F(RoomJourney, AToyDragsTheCameraButButtonsEggsAndOpenPanelsDoNot) {
    Enter(SavedGame().Decorations(1).Set(keys::COINS, 0));
    // Drags 150 pixels towards the middle of the screen, so the finger does not leave it wherever
    // the target is. Without an adult in the save the room supplies the egg needed below.
    const auto moves = [&](const Target& from) {
        const float before = CameraX();
        const Vec2 point = player.Until(from).Screen();
        player.Drag(point, point + Vec2(point.x < 640 ? 150 : -150, 0));
        return CameraX() != before;
    };
    EXPECT_TRUE(moves("@Collideable"));
    EXPECT_FALSE(moves("!World.Back"));
    player.Wait(6);
    EXPECT_FALSE(moves("@BaseBabyBehaviour"));
    player.Tap("!World.Shop");
    EXPECT_FALSE(moves(Vec2(20, 500)));
}

// The popup opens while the adult is held, so the finger is lifted with the popup on top. The drag
// must still end, or the room would go on believing that something is held.
TEST_F(RoomJourney, AFingerLiftedUnderAPopupLetsGoOfWhatItHeld) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0));
    const Spot adult = player.Until("@BaseAnimalBehaviour");
    player.Press(adult);
    player.Move(BARE_WALL, 0.5);
    ASSERT_TRUE(World::instance->isDraggingObject);
    World::instance->CreatePopup(Popups::BonusCoins);
    player.Wait(0.5);
    player.Release();
    player.Tap("!PopupController.ButtonPress");
    player.Wait(0.2);
    EXPECT_FALSE(World::instance->isDraggingObject);
}

// Each index gets the type of the same number, so COIN is piece 3. Seven pieces pay 1 coin and the
// last pays 3, which makes 10; a second payment for any piece would exceed that.
TEST_F(RoomJourney, EachKindOfTrashPaysItsCoinsOnceAndLeavesTheSavedList) {
    std::vector<TrashData> pieces = Litter(8);
    for (uint8_t type = 0; type < 8; ++type) pieces[type].type = type;
    pieces[TrashData::COIN].y = 2;
    pieces[7].coinAmount = 3;
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, -14).Trash(pieces));
    EXPECT_EQ(player.Until("@TrashBehaviour#3").World().y, 2);
    EXPECT_NEAR(player.Until("@TrashBehaviour#4").World().y, World::GetYFromZ(-4.5f), 0.001);

    player.TakeSounds();
    player.Tap("@TrashBehaviour#2");
    EXPECT_EQ(TrashList::Load().list.at(2).type, 3) << "the one that was tapped goes";
    for (const Spot& piece : player.Find("@TrashBehaviour")) {
        // The point is kept because the first tap takes the piece away; the second, on the same
        // spot, must pay nothing.
        const Vec2 point = piece.Screen();
        player.Tap(point);
        player.Tap(point);
    }
    player.Wait(1);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(SavedData::GetJSON(keys::TRASH_LIST), R"({"list":[]})");
    const auto sounds = player.TakeSounds();
    EXPECT_EQ(CountSounds(sounds, "trash/paper"), 2);
    EXPECT_EQ(CountSounds(sounds, "trash/wet"), 6);
}

TEST_F(RoomJourney, TrashNeverFallsUnderTheCornerButtonsTheirBadgesOrBehindAToy) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 5).Decorations(1).Set(keys::GAMES_UNLOCKED, 1).Set("Coins", 20));
    // An egg that can be bought raises the shop's badge over the corner.
    player.Until("/Canvas/RoomInterface/ShopButton/ShopBadge/Bubble", 65);
    // If a button, badge or toy covered one of these places, the tap would land on that and the
    // piece would remain.
    for (const Vec3& place :
         {World::OnFloor(-1.5f, 2.8f), World::OnFloor(-17, -4), World::OnFloor(13, -4), World::OnFloor(11.7f, -4)}) {
        const Spot piece(World::instance->CreateTrash(TrashData::POOP, place));
        ScrollTo(player, place.x);
        player.Tap(piece);
        EXPECT_TRUE(piece.IsGone()) << place.x;
    }
}

TEST_F(RoomJourney, OneHandAtATimePointsAtTheGiftsThatCanBeSeen) {
    Enter(SavedGame()
              .Adult(UnicornTypes::SmallBlue, 0)
              .Gifts({Gift(GiftboxType::ClothesRack, -12, -1), Gift(GiftboxType::ClothesRack, 4, -1),
                      Gift(GiftboxType::ClothesRack, 2, -1)}));
    int showings = 0;
    // `before` holds the previous frame's count, and std::exchange returns it while storing the
    // new one. As there is at most one hand, the sum grows when one appears and not while it
    // stays. The gift at -12 lies outside the view around 0.
    for (int frame = 0, before = 0; frame < 40 * 60; ++frame) {
        player.RunFrames();
        const auto hands = player.Find("Hand");
        ASSERT_LE(hands.size(), 1u);
        for (const Spot& hand : hands) ASSERT_TRUE(hand.IsOnScreen());
        showings += std::ssize(hands) > std::exchange(before, std::ssize(hands));
    }
    EXPECT_THAT(showings, testing::AllOf(testing::Ge(5), testing::Le(8)));
}

// With the camera at -0.8 the view ends at about 6.31, so the gift's centre at 6 is visible but
// its side is cut off. At 3 the view reaches 10.11 and the whole gift shows.
TEST_F(RoomJourney, NoHandPointsAtAGiftThatTheScreensEdgeCutsUntilItIsScrolledIntoView) {
    constexpr float GIFT_X = 6;
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0).Gifts({Gift(GiftboxType::ClothesRack, GIFT_X, -1)}));
    // Half of the view is a little over 7 units wide.
    ScrollTo(player, GIFT_X - 6.8f);
    // A hand may have appeared before the scroll, so it gets time to go before the frames are
    // checked.
    player.UntilGone("Hand", 5);
    for (int frame = 0; frame < 30 * 60; ++frame) {
        player.RunFrames();
        ASSERT_EQ(player.Count("Hand"), 0) << "after " << frame << " frames";
    }
    ScrollTo(player, GIFT_X - 3);
    player.Until("Hand", 20);
}
