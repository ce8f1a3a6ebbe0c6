/*
 * Plays the shop through its buttons and checks coins, cards, sounds and saved values, then plays
 * the opening of the game at a child's pace to measure how soon eggs become affordable. Shop
 * supplies the steps for opening the panel and reading a card. Pace builds on it with a loop that
 * does one chore, waits and asks again whether a goal is met. Its time limits are game time, so
 * they judge the balance of prices and rewards.
 */
#include "engine/core/frame.h"
#include "engine/ui/ui_image.h"
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "world/economy/shop_item_data.h"

using enum UnicornTypes;

namespace {

// The target names the button by its action and argument, as in "!ShopController.Buy:SmallMint". A
// count of 0 for it means that the kind is not for sale.
std::string BuyButton(UnicornTypes kind) {
    return "!ShopController.Buy:" + NameOf(kind);
}

}  // namespace

class Shop : public Journey {
protected:
    void Open() {
        player.Tap("!World.Shop");
        player.Wait(1);
    }

    // The shop has to be open already, as the 0 leaves no time to wait for the card. The reference
    // points into the live scene, so use it before the panel goes.
    const UiImage& PictureOf(UnicornTypes kind) {
        return player.Until("Card" + NameOf(kind), 0).node->Find("Picture")->Require<UiImage>();
    }
};

// SmallMint costs 20, so exactly 0 coins remain. The second half runs after a restart and shows
// that the purchase was saved.
TEST_F(Shop, TheExactPriceBuysAnEggForGood) {
    SavedGame().Adult(SmallBlue, 0).Set("Coins", 20).WriteFor(player);
    EarlierRun([&] {
        EnterRoom(player);
        Open();
        player.Tap(BuyButton(SmallMint));
        player.Wait(1);
        EXPECT_EQ(player.Count("@ShopController"), 0);
        EXPECT_EQ(player.Field("@CoinsBar", "value"), 0);
        EXPECT_TRUE(player.Until("@BaseBabyBehaviour", 0).IsOnScreen());
    });

    EnterRoom(player);
    EXPECT_EQ(player.Field("@BaseBabyBehaviour", "animalData")["type"], "SmallMint");
    EXPECT_EQ(player.Saved("ShopSmallMint"), "1");
    EXPECT_EQ(player.Saved("Coins"), "0");
    Open();
    EXPECT_EQ(player.Count(BuyButton(SmallMint)), 0);
    // SmallPinky keeps its button although no coins are left: being too poor does not take a kind
    // off sale.
    EXPECT_EQ(player.Count(BuyButton(SmallPinky)), 1);
}

TEST_F(Shop, OneCoinShortIsRefused) {
    SavedGame().Adult(SmallBlue, 0).Set("Coins", 19).WriteFor(player);
    EnterRoom(player);
    Open();
    // Empties the record of sounds, so that those made by opening the shop are not counted below.
    player.TakeSounds();
    player.Tap(BuyButton(SmallMint));
    player.RunFrames(2);
    EXPECT_EQ(CountSounds(player.TakeSounds(), "ui/not_enough"), 1);
    EXPECT_EQ(player.Count("@CoinNotEnough"), 1);
    EXPECT_EQ(player.Count(BuyButton(SmallMint)), 1);
    EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 0);
    EXPECT_EQ(player.Saved("Coins"), "19");
}

// Both adults come from the save and not from a purchase, yet SmallMint counts as owned. A kind
// that is missing shows its egg at half opacity.
TEST_F(Shop, TheCardsShowWhatTheRoomHas) {
    SavedGame().Adult(SmallMint, -3).Adult(SmallRosy, 3).WriteFor(player);
    EnterRoom(player);
    Open();
    EXPECT_EQ(player.Count("@ShopItemData"), KIND_COUNT);
    EXPECT_EQ(player.Count(BuyButton(SmallMint)), 0) << "however it came";
    EXPECT_EQ(PictureOf(SmallMint).sprite->Name(), "portraits/adult/SmallMint");
    EXPECT_EQ(PictureOf(SmallRosy).color.a, 1);
    EXPECT_EQ(PictureOf(SmallPear).sprite->Name(), "portraits/egg/SmallPear");
    EXPECT_EQ(PictureOf(SmallPear).color.a, 0.5f);
}

// 20 coins cover SmallPinky at 15 and SmallMint at 20, which are announced in that order. Opening
// the shop marks the announced egg as seen, which makes way for the next.
TEST_F(Shop, TheBadgeAnnouncesEachAffordableEggUntilItHasBeenSeen) {
    SavedGame().Adult(SmallBlue, 0).Set("Coins", 20).WriteFor(player);
    EnterRoom(player);
    const Spot badge = player.Until("@NewItemNotification");
    for (const char* egg : {"portraits/egg/SmallPinky", "portraits/egg/SmallMint"}) {
        UntilField(player, badge, "state", "Enabled", 65);
        Open();
        EXPECT_EQ(player.Saved(std::string("notif_") + egg), "1");
        player.Tap("!PopupController.Close");
    }
    // With both eggs seen the badge must stay down, so here the wait running out is the success.
    EXPECT_THROW(UntilField(player, badge, "state", "Enabled", 65), PlayError);
}

/// A child who takes some seconds over each thing, and never watches a video, plays a mini-game or breeds.
class Pace : public Shop {
protected:
    static constexpr double SECONDS_FOR_EACH_THING = 4;

    /// The game's minutes when it first holds.
    double PlayUntil(const std::function<bool()>& goal, double mostMinutes) {
        // The goal is tested before each chore, so one that already holds costs no time. When time
        // runs out the result is above `mostMinutes`, which the caller's ASSERT_LE catches. The
        // clock is not reset between calls: three calls with a limit of 30 share the same 30
        // minutes.
        while (!goal() && frame::Time() / 60 <= mostMinutes) {
            DoNextThing();
            player.Wait(SECONDS_FOR_EACH_THING);
        }
        return frame::Time() / 60;
    }

    // Asks the card itself, found from the canvas, so the shop need not be opened to know.
    bool CanAfford(UnicornTypes kind) {
        const Node& card = *player.Until("/Canvas").node->Find("~Card" + NameOf(kind));
        return card.Require<ShopItemData>().IsAffordable();
    }

    bool IsGrown(UnicornTypes kind) { return player.Saved(NameOf(kind)) == "3"; }

private:
    // Does at most one thing, in order of urgency: close a popup, tend a baby, then collect a gift
    // or trash. A baby that neither can grow nor is hungry is passed over for the next. With
    // nothing to do it returns at once and PlayUntil just waits.
    void DoNextThing() {
        for (const char* button : {"!PopupController.Close", "!PopupController.ButtonPress"}) {
            if (player.Count(button) > 0) return player.Tap(button);
        }
        for (const Spot& baby : player.Find("@BaseBabyBehaviour")) {
            if (FieldOf(baby, "state") == "CanGrow") return Visit(baby);
            if (FieldOf(baby, "status") != "Hungry") continue;
            ScrollTo(player, baby.World().x);
            return Carry(player, "@ItemMilkBottle", baby);
        }
        for (const char* thing : {"@Giftbox", "@TrashBehaviour"}) {
            if (player.Count(thing) > 0) return Visit(player.Until(thing));
        }
    }

    // Scrolling takes time in which the thing may vanish, hence the check before the tap.
    void Visit(const Spot& thing) {
        ScrollTo(player, thing.World().x);
        if (!thing.IsGone()) player.Tap(thing);
    }
};

TEST_F(Pace, TheSecondEggComesWithinFiveMinutesAndEveryGameWithinHalfAnHour) {
    EnterRoom(player);
    const double secondEgg = PlayUntil([&] { return CanAfford(SmallPinky); }, 5);
    ASSERT_LE(secondEgg, 5);

    // Each egg is bought before the next is saved for, so the prices add up within the half hour.
    for (const UnicornTypes kind : {SmallPinky, SmallMint, TallOrange}) {
        ASSERT_LE(PlayUntil([&] { return CanAfford(kind); }, 30), 30) << NameOf(kind);
        Open();
        player.Tap(BuyButton(kind));
    }
    const double allGames = PlayUntil([&] { return IsGrown(TallOrange); }, 30);
    ASSERT_LE(allGames, 30);
    fmt::print("The second egg after {:.1f} minutes, all games after {:.1f}\n", secondEgg, allGames);

    player.Tap("!World.GamesOpen");
    player.Wait(1);
    const std::vector<Spot> games = player.Find("@GameListGame");
    EXPECT_EQ(games.size(), 4u);
    for (const Spot& game : games) EXPECT_EQ(FieldOf(game, "playable"), "true") << game.node->name;
}
