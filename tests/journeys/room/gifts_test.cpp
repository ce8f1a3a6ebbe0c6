/*
 * Checks how gifts appear, where they stand, what they bring and what they leave in the save.
 * Tests that need a prepared room write a SavedGame first, enter, tap the boxes and then compare
 * the screen with the saved keys and lists. Coin gifts pay only through the button of their popup,
 * while toys and the machine come from the tap itself. Where something has to survive a restart,
 * the first part runs inside EarlierRun and the rest in a fresh run on the same save.
 */
#include "creatures/baby/base_baby_behaviour.h"
#include "engine/ui/ui_rect.h"
#include "journeys/room/room_journey.h"
#include "world/decor/items_display.h"
#include "world/world.h"

using Gifts = RoomJourney;

TEST_F(Gifts, ACoinGiftPaysThroughItsPopupAndFreesTheRoomAgain) {
    Enter(SavedGame().Gifts({Gift(GiftboxType::Coins, -6, -0.5f, 15)}).Trash(Litter(1)));
    player.Tap("@Giftbox");
    player.Wait(1);
    EXPECT_EQ(player.Count("@Giftbox"), 0);
    // The tap alone pays nothing; the 15 coins arrive after the button of the popup.
    EXPECT_EQ(Coins(), 0);
    player.Tap("!PopupController.ButtonPress");
    player.Wait(2);
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(SavedData::GetInt(keys::COIN_GIFT_ACTIVE), 0);
    EXPECT_EQ(SavedData::GetJSON(keys::GIFT_LIST), R"({"list":[]})");

    // A piece of trash can be picked up only if the room takes touches again, so 15 + 1 = 16 coins
    // shows that the popup has let go of it.
    player.Tap("@TrashBehaviour");
    player.Wait(1);
    EXPECT_EQ(Coins(), 16);
}

TEST_F(Gifts, AMiniGamesGiftStandsWhereTheNextToyWillAndBringsIt) {
    Enter(SavedGame()
              .Adult(UnicornTypes::SmallBlue, -5)
              .Decorations(3)
              .Gifts({Gift(GiftboxType::ItemLevel, 0, 0, 0, 1)}));
    // Levels count from 0, so three decorations fill levels 0 to 2 and the next toy is level 3.
    const Node& toy = *ItemsDisplay::instance->GetDisplayItemByLevel(3);
    const Spot gift = player.Until("@Giftbox");
    // The gift was saved at 0, 0 but must stand 0.2 before the toy that it will bring.
    EXPECT_LT(glm::distance(gift.World(), toy.Position() - Vec3(0, 0, 0.2f)), 0.001);
    EXPECT_FALSE(toy.IsActive());

    // Takes away the sounds heard so far, so that the count below covers the tap alone.
    player.TakeSounds();
    player.Tap(gift);
    EXPECT_TRUE(toy.IsActive());
    EXPECT_TRUE(IsUnlocked(3));
    EXPECT_FALSE(IsUnlocked(4));
    EXPECT_EQ(CountSounds(player.TakeSounds(), "gifts/open"), 1);
}

TEST_F(Gifts, TwoForOneLevelBringTwoToys) {
    // Both gifts name the same level. The second must move on to the next toy instead of unlocking
    // the first one twice.
    Enter(SavedGame()
              .Adult(UnicornTypes::SmallBlue, -14)
              .Gifts({Gift(GiftboxType::ItemLevel, 0, 0, 0, 0), Gift(GiftboxType::ItemLevel, 0, 0, 0, 0)}));
    player.Tap("@Giftbox");
    player.Tap("@Giftbox");
    EXPECT_TRUE(IsUnlocked(0) && IsUnlocked(1));
}

TEST_F(Gifts, EveryToyCanBeReachedAndUnwrappedAndThenThereAreNoMoreGifts) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0));
    for (int level = 0; level < ItemsDisplay::instance->Count(); ++level) {
        SCOPED_TRACE(level);
        // Set before CreateGift, so that the new gift is the one for this level.
        SavedData::SetInt(keys::TOY_GIFT_INDEX, level + 1);
        World::instance->CreateGift(GiftboxType::ItemLevel);
        const Spot gift = player.Until("@Giftbox");
        ScrollTo(player, gift.World().x);
        // The gift has to end up between 440 and 840 across the screen. If the room had not grown,
        // the camera would stop short and leave it nearer the edge.
        EXPECT_NEAR(gift.Screen().x, 640, 200) << "the room has grown to it";
        // The creature may be passing in front.
        for (int tries = 0; tries < 10 && !gift.IsGone(); ++tries) {
            player.Wait(0.5);
            player.Tap(gift);
        }
        // Later levels build on this one, so the first failure ends the test.
        ASSERT_TRUE(IsUnlocked(level));
    }
    // With each level unlocked there is nothing left to wrap, and the call must add no box.
    World::instance->CreateGift(GiftboxType::ItemLevel);
    EXPECT_EQ(player.Count("@Giftbox"), 0);
}

TEST_F(Gifts, TheSecondAdultBringsTheMachineOnceAndItStaysOnItsStage) {
    SavedGame().Adult(UnicornTypes::SmallBlue, 5).Adult(UnicornTypes::SmallPinky, 8).WriteFor(player);
    EarlierRun([&] {
        EnterRoom(player);
        EXPECT_EQ(GiftList::Load().list.at(0).giftIndex, 255);
        ScrollTo(player, -7);
        player.Tap("@Giftbox");
        EXPECT_EQ(player.Count("@Machine"), 1);
        // Quits before the machine has first saved its place.
    });
    EnterRoom(player);
    EXPECT_EQ(player.Count("@Giftbox"), 0);
    // The machine must be back at its place although the run before ended right after it appeared.
    EXPECT_LT(glm::distance(player.Until("@Machine").World(), Vec3(-7, 1.5f, 4.12f)), 0.05);
}

TEST_F(Gifts, TheClothesRackIsNotedAndAnUnknownKindJustOpens) {
    Enter(SavedGame().Gifts({Gift(GiftboxType::ClothesRack, -5, 0), Gift(GiftboxType{9}, 2, 0)}));
    // Numbers after # count from 0, so this is the second gift, the unknown kind. It goes first,
    // so that the missing key can be checked before the rack sets it.
    player.Tap("@Giftbox#1");
    EXPECT_FALSE(SavedData::HasKey(keys::CLOTHES_RACK_OWNED));
    player.Tap("@Giftbox");
    EXPECT_EQ(SavedData::GetInt(keys::CLOTHES_RACK_OWNED), 1);
    EXPECT_TRUE(GiftList::Load().list.empty());
}

TEST_F(Gifts, AnHourAwayBringsTenCoinsButNeverASecondGiftBesideTheFirst) {
    const auto giftsAfter = [&](double minutes, int expected) {
        // The minutes add up over the calls, so the visits fall at 0, 59, 119 and 719 minutes.
        // Each has a run of its own, which makes it a return to the game.
        player.setup.now += minutes * 60;
        EarlierRun([&] {
            EnterRoom(player);
            EXPECT_EQ(player.Count("@Giftbox"), expected) << "after " << minutes;
        });
    };
    giftsAfter(0, 0);
    giftsAfter(59, 0);
    giftsAfter(60, 1);
    giftsAfter(600, 1);

    EnterRoom(player);
    player.Tap("@Giftbox");
    player.Wait(1);
    player.Tap("!PopupController.ButtonPress");
    player.Wait(2);
    // Ten coins, although the last absence was ten hours long: time away does not pile up in the
    // gift.
    EXPECT_EQ(Coins(), 10);
    BackToTitle();
    EnterRoom(player);
    EXPECT_EQ(player.Count("@Giftbox"), 0);
}

/// The screen's shapes, from 4:3 and a tall window to 21:9.
class GiftOnEveryShape : public Gifts, public testing::WithParamInterface<Vec2i> {
protected:
    // The constructor runs before the test body, so the size is set before the room opens.
    GiftOnEveryShape() { player.setup.size = GetParam(); }
};

TEST_P(GiftOnEveryShape, TheMachinesGiftOpensAtTheFirstTouchWhereItAppears) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 5).Adult(UnicornTypes::SmallPinky, 8));
    const Spot gift = player.Until("@Giftbox");
    player.Wait(1);
    // A gift whose middle lay under a scroll button would scroll the room instead of opening, and
    // the single tap below has no second try.
    for (const char* name : {"ScrollLeft", "ScrollRight"}) {
        EXPECT_FALSE(UiRect::Of(*player.Until(name).node).ScreenRect().Contains(gift.Screen())) << name;
    }
    player.Tap(gift);
    EXPECT_EQ(player.Count("@Machine"), 1);
}

INSTANTIATE_TEST_SUITE_P(Gifts, GiftOnEveryShape,
                         testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2520, 1080}, Vec2i{560, 880}));

TEST_F(Gifts, TheFirstCoinsStandBeforeTheNewbornThatGrewUpAndOpenThere) {
    constexpr int ID = 0;
    // The save puts the baby at the very last step, a newborn that can grow, so one tap makes it
    // an adult without the egg and the bottle.
    Enter(SavedGame()
              .Egg(UnicornTypes::SmallBlue, 4, 0)
              .Set(keys::LifeStage("SmallBlue"), static_cast<int>(AnimalLifeTypes::Newborn))
              .Set(keys::BabyType(ID), "Newborn")
              .Set(keys::BabyState(ID), static_cast<int>(AnimalBabyState::CanGrow)));
    const Spot newborn = player.Until("@BaseBabyBehaviour");
    // Kept now, because the newborn is gone by the time the gifts are compared with its place.
    const Vec3 place = newborn.World();
    player.Tap(newborn);
    player.UntilGone(newborn, 1);

    const auto gifts = player.Find("@Giftbox");
    // Other gifts may stand in the room too, so the coin gift is picked by its type and not by its
    // number.
    const auto coins = std::ranges::find(gifts, "Coins", [](const Spot& gift) { return FieldOf(gift, "type"); });
    ASSERT_NE(coins, gifts.end());
    EXPECT_NEAR(coins->World().x, place.x, 2);
    EXPECT_NEAR(coins->World().z, place.z, 0.5);
    player.Wait(0.5);
    player.Tap(*coins);
    player.Wait(1);
    player.Tap("!PopupController.ButtonPress");
    player.Wait(2);
    EXPECT_EQ(Coins(), 15);
}
