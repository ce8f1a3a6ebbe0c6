/*
 * Plays the opening of the game by touch in one run, then starts a second run with the clock 61
 * minutes on and checks that the room is as it was left. The earlier run raises two babies, shops
 * and watches videos, then writes its coins and toys to a file, because the second run cannot see
 * its variables. The helpers build on what is on the screen: WatchVideo needs an open popup and
 * PriceOf an open shop. The second run counts trash and gift against the coins read from that
 * file, so the order of its checks matters.
 */
#include "engine/core/text.h"
#include "journeys/room/room_journey.h"
#include "world/decor/items_display.h"

using enum UnicornTypes;

namespace {

// In seconds, the unit of player.setup.now.
constexpr double MINUTE = 60;
/// More than there will ever be of gifts or trash at once.
constexpr int MOST_TRIES = 20;

/// What the first run leaves behind for the next one to find; only files outlive a run.
struct Expected {
    int coins = 0;
    int toys = 0;
};

}  // namespace

/// A new player who only ever touches the screen, over two visits an hour apart.
class FirstDays : public RoomJourney {
protected:
    // Looks the baby up anew at each call, so the same helper serves the first newborn and later
    // the one from the bought egg.
    Spot Baby() { return player.Until("@BaseBabyBehaviour"); }

    /// Three taps on the egg, a bottle for the newborn, and a tap on its wish.
    void Raise() {
        ScrollTo(player, Baby().World().x);
        UntilField(player, Baby(), "state", "CanGrow");
        for (int tap = 0; tap < 3; ++tap) {
            player.Tap(Baby());
            player.Wait(0.5);
        }
        UntilField(player, Baby(), "status", "Hungry");
        player.Wait(1.5);
        player.Drag("@ItemMilkBottle", Baby());
        UntilField(player, Baby(), "state", "CanGrow", 30);
        player.Wait(0.5);
        ScrollTo(player, Baby().World().x);
        player.Tap(FieldOf(Baby(), "mindBubble"));
        // This waits by name and not for one particular baby, so Raise needs a room with a single
        // baby in it.
        player.UntilGone("@BaseBabyBehaviour", 5);
        player.Wait(1);
    }

    /// Each gift in turn, with the popup that a coin gift opens.
    void OpenGifts() {
        // Counts again before each try, so a gift that a tap missed gets another turn, while the
        // bound ends the loop if one never opens.
        for (int tries = 0; tries < MOST_TRIES && player.Count("@Giftbox") > 0; ++tries) {
            const Spot gift = player.Until("@Giftbox");
            ScrollTo(player, gift.World().x);
            player.Tap(gift);
            player.Wait(1);
            if (player.Count("!PopupController.ButtonPress") > 0) {
                player.Tap("!PopupController.ButtonPress");
                player.Wait(2);
            }
        }
    }

    int WatchVideo() {
        const int before = Coins();
        player.Tap("!PopupController.ButtonPress");
        // First waits up to a second for the video to appear and then for it to vanish; waiting
        // only for its absence could succeed before it had begun.
        player.UntilGone(player.Until("@HostInterlude", 1));
        player.Wait(2);
        return Coins() - before;
    }

    void OpenShop() {
        player.Tap("!World.Shop");
        player.Wait(1);
    }

    // Reads the cards on the screen, so the shop must be open. A kind without a card throws, which
    // is clearer than a made-up price.
    int PriceOf(UnicornTypes kind) {
        for (const Spot& card : player.Find("@ShopItemData")) {
            if (FieldOf(card, "name") == NameOf(kind)) return std::stoi(FieldOf(card, "price"));
        }
        throw PlayError("the shop sells no " + NameOf(kind));
    }

    /// How many pieces the taps picked up.
    int CollectTrash() {
        int collected = 0;
        for (int tries = 0; tries < MOST_TRIES && player.Count("@TrashBehaviour") > 0; ++tries) {
            const Spot piece = player.Until("@TrashBehaviour");
            ScrollTo(player, piece.World().x);
            player.Tap(piece);
            player.Wait(1.5);
            // Adds one only if this piece has really gone. A missed piece adds nothing and is
            // tried again in the next round.
            collected += piece.IsGone();
        }
        return collected;
    }

    int ToysWon() {
        int won = 0;
        for (int level = 0; level < ItemsDisplay::instance->Count(); ++level) won += IsUnlocked(level);
        return won;
    }

    Path ExpectedFile() const { return DataFolder() / "expected.json"; }
    // Writes coins first and toys second, parted by one space, so 95 coins and 2 toys become "95
    // 2". Left reads them back by position, so both must change together.
    void Leave(const Expected& expected) const {
        files::Write(ExpectedFile(), fmt::format("{} {}", expected.coins, expected.toys));
    }
    Expected Left() const {
        const auto numbers = text::Split(files::Read(ExpectedFile()).value(), " ");
        return {text::ToInt(numbers.at(0)).value(), text::ToInt(numbers.at(1)).value()};
    }
};

TEST_F(FirstDays, EverythingDoneByTouchIsFoundAgainAnHourLater) {
    EarlierRun([&] {
        EnterRoom(player);
        const float start = CameraX();
        ScrollTo(player, start - 8);
        EXPECT_LT(CameraX(), start - 4) << "the camera follows the finger";

        Raise();
        OpenGifts();
        EXPECT_EQ(player.Count("!World.GamesOpen"), 1);

        OpenShop();
        // The refusal below means something only if the creature costs more than the player has,
        // so the test stops here otherwise.
        ASSERT_GT(PriceOf(SmallMint), Coins());
        const int fewCoins = Coins();
        player.Tap("!ShopController.Buy:SmallMint");
        player.Wait(0.5);
        EXPECT_EQ(player.Count("@CoinNotEnough"), 1);
        EXPECT_EQ(Coins(), fewCoins) << "refused";
        player.Tap("!PopupController.Close");
        player.Wait(1);

        player.Tap("@VideoBox");
        player.Wait(1);
        EXPECT_EQ(WatchVideo(), 60);
        EXPECT_EQ(WatchVideo(), 60);
        EXPECT_EQ(WatchVideo(), 60);
        // The first three videos pay 60 and the fourth 30, which makes 210 coins to shop with.
        EXPECT_EQ(WatchVideo(), 30);
        player.Tap("!PopupController.Close");
        player.Wait(1);

        OpenShop();
        const int coins = Coins();
        const int price = PriceOf(SmallPinky);
        player.Tap("!ShopController.Buy:SmallPinky");
        player.Wait(2.5);
        EXPECT_EQ(Coins(), coins - price);

        // The egg is still waiting: a video ends the wait.
        ScrollTo(player, Baby().World().x);
        // The egg must still be waiting, or the tap would not open the popup that offers the
        // video.
        ASSERT_NE(FieldOf(Baby(), "state"), "CanGrow");
        player.Tap(Baby());
        player.Until("@PopupController", 1);
        player.Wait(0.5);
        // The result is dropped on purpose: this video is judged by the state of the egg and not
        // by coins.
        WatchVideo();
        EXPECT_EQ(FieldOf(Baby(), "state"), "CanGrow");

        Raise();
        OpenGifts();
        EXPECT_EQ(player.Count("@Machine"), 1) << "the second adult brings the machine";
        player.Tap("!World.GamesOpen");
        player.Wait(1);
        EXPECT_EQ(player.Count("@GameListGame"), 4);
        player.Tap("!PopupController.Close");
        player.Wait(1);

        Leave({Coins(), ToysWon()});
        BackToTitle();
    });

    // One minute more than the hour that the gift below needs. The clock has to move before the
    // room is entered.
    player.setup.now += 61 * MINUTE;
    EnterRoom(player);
    const Expected expected = Left();
    EXPECT_EQ(Coins(), expected.coins);
    EXPECT_EQ(ToysWon(), expected.toys);
    EXPECT_EQ(player.Count("@BedBehaviour"), 1);
    EXPECT_EQ(player.Count("@ToyTrampoline"), 1);
    EXPECT_EQ(player.Count("@BaseAnimalBehaviour"), 2);
    EXPECT_EQ(player.Count("@Machine"), 1);
    EXPECT_EQ(player.Count("!World.GamesOpen"), 1);

    EXPECT_EQ(player.Count("@TrashBehaviour"), 8) << "two adults' share of an hour away";
    const int collected = CollectTrash();
    // More trash may drop while the player is collecting, so eight is only the least. The coins
    // are compared with the real number: nine pieces must pay nine.
    EXPECT_GE(collected, 8);
    EXPECT_EQ(Coins(), expected.coins + collected) << "a coin for each piece";
    EXPECT_TRUE(TrashList::Load().list.empty());

    ASSERT_EQ(player.Count("@Giftbox"), 1) << "the hourly gift";
    const int beforeGift = Coins();
    OpenGifts();
    EXPECT_EQ(Coins(), beforeGift + 10);
}
