#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/adult/hat_file.h"
#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "journeys/jumper/jumper_journey.h"
#include "journeys/minigames/basketball_journey.h"
#include "minigames/frame/awards.h"
#include "world/decor/items_display.h"
#include "world/decor/painting.h"
#include "world/economy/shop_item_data.h"
#include "world/machines/machine.h"
#include "world/machines/matching_scheme.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/trash/trash_data.h"
#include "world/world.h"

using enum UnicornTypes;

namespace {

constexpr int TROPHIES = 5;
constexpr int DECORATIONS = World::toyCount;
/// Gifts that the jumper brings; the first adult brings the other decorations.
constexpr int JUMPER_GIFTS = DECORATIONS - 2;
/// What a child would wait, at most, for something to happen in the room.
constexpr double IDLE_SECONDS = 2;
/// The kind that is sent the hat.
constexpr UnicornTypes HAT_WEARER = TallOrange;
/// The kind that tries a hat on first.
constexpr UnicornTypes HAT_TRIER = SmallBlue;
/// How long the child stays away between visits; the eggs go on waiting, and the room gathers a little trash.
constexpr double HOURS_AWAY = 2;
/// A visit as long as a small child stays; the last one goes on until everything has been had.
constexpr double VISIT_MINUTES = 20;
constexpr int EARLIER_VISITS = 4;
constexpr double MOST_MINUTES_OF_THE_LAST_VISIT = 120;
constexpr int SHOP_EGGS = 15;

// Where the shop's cards can be touched, between its frame's sides, in pixels of a 1280 by 720 screen.
constexpr float SHELF_LEFT = 260;
constexpr float SHELF_RIGHT = 1020;
constexpr float SHELF_HEIGHT = 420;
constexpr float SHELF_REACH = 300;

bool IsGrown(UnicornTypes kind) {
    return World::GetAnimalLifeType(kind) == AnimalLifeTypes::Adult;
}

int KindsGrown() {
    int grown = 0;
    for (int kind = 0; kind < KIND_COUNT; ++kind) grown += IsGrown(static_cast<UnicornTypes>(kind));
    return grown;
}

int DecorationsWon() {
    int won = 0;
    for (int level = 0; level < DECORATIONS; ++level) won += SavedData::GetInt(keys::ItemUnlocked(level)) == 1;
    return won;
}

BaseAnimalBehaviour* AdultOfKind(UnicornTypes kind) {
    for (const auto& adult : World::instance->animals) {
        if (adult && adult->animalData.type == kind) return adult.Get();
    }
    return nullptr;
}

}  // namespace

/// A child who starts with nothing and, over several visits, gets everything the game has, by touch alone: it tends
/// whatever asks for it, buys the eggs in the order shown, breeds every pair that the machine knows and plays each
/// mini-game until it has nothing more to give. There is no saved game to start from and no call that grants a thing.
class WholeGame : public BasketballJourney {
protected:
    /// Plays in the room, mini-games included, until everything is had or the game's clock reaches `minutes`.
    void PlayUntil(double minutes) {
        while (!HasEverything() && frame::Time() < minutes * 60) {
            if (!DoNextThing()) player.Wait(IDLE_SECONDS);
        }
    }

    static bool HasEverything() {
        return KindsGrown() == KIND_COUNT && DecorationsWon() == DECORATIONS && Trophies() == TROPHIES &&
               files::Exists(Painting::FileOf(0)) && files::Exists(HatFile(HAT_WEARER));
    }

    static int Trophies() { return SavedData::GetInt(keys::TROPHY_LEVEL); }

    /// What one visit did, for whoever reads the test's output.
    void Report(std::string_view visit) {
        fmt::print("{}: {:.1f} game minutes, {} touches; {} kinds, {} decorations, {} trophies, {} coins\n", visit,
                   frame::Time() / 60, player.Presses(), KindsGrown(), DecorationsWon(), Trophies(),
                   SavedData::GetInt(keys::COINS));
    }

private:
    bool DoNextThing() {
        return ClosePopup() || TendBaby() || OpenGift() || FeedHungryOne() || Breed() || BuyNextEgg() ||
               PlayNextGame() || PickUpTrash();
    }

    // The room

    /// Taps a thing in the room, first scrolling to it.
    void Visit(const Spot& thing) {
        ScrollTo(player, thing.World().x);
        if (!thing.IsGone() && thing.IsOnScreen()) player.Tap(thing);
        player.Wait(0.5);
    }

    bool ClosePopup() {
        if (player.Count("!PopupController.Close") == 0) return false;
        player.Tap("!PopupController.Close");
        player.Wait(1);
        return true;
    }

    bool TendBaby() {
        for (const Spot& baby : player.Find("@BaseBabyBehaviour")) {
            if (FieldOf(baby, "state") == "CanGrow") {
                Visit(baby);
                return true;
            }
            if (FieldOf(baby, "status") == "Hungry" && player.Count("@ItemMilkBottle") > 0) {
                ScrollTo(player, baby.World().x);
                Carry(player, "@ItemMilkBottle", baby);
                player.Wait(1);
                return true;
            }
        }
        return false;
    }

    bool OpenGift() {
        if (player.Count("@Giftbox") == 0) return false;
        Visit(player.Until("@Giftbox"));
        return true;
    }

    bool FeedHungryOne() {
        for (const auto& adult : World::instance->animals) {
            if (!adult || adult->State() != AnimalState::WaitingForFood || player.Count("@ItemFoodBox") == 0) continue;
            ScrollTo(player, adult->Owner().Position().x);
            player.Drag("@ItemFoodBox", adult->Owner(), 0.3);
            player.Wait(0.5);
            return true;
        }
        return false;
    }

    bool PickUpTrash() {
        if (player.Count("@TrashBehaviour") == 0) return false;
        Visit(player.Until("@TrashBehaviour"));
        return true;
    }

    // The matching machine

    /// The first recipe whose kind the room lacks and whose parents are both grown and free, or in the pods already.
    static const AnimalCombination* NextRecipe() {
        std::vector<UnicornTypes> inPods;
        for (const auto& adult : World::instance->animals) {
            if (adult && adult->State() == AnimalState::InPod) inPods.push_back(adult->animalData.type);
        }
        for (const AnimalCombination& recipe : MatchingScheme::instance->combinations) {
            if (World::GetAnimalLifeType(recipe.resultType) != AnimalLifeTypes::Null) continue;
            if (!std::ranges::all_of(inPods, [&](UnicornTypes kind) { return recipe.HasParent(kind); })) continue;
            const BaseAnimalBehaviour* first = AdultOfKind(recipe.type1);
            const BaseAnimalBehaviour* second = AdultOfKind(recipe.type2);
            const auto ready = [](const BaseAnimalBehaviour* parent) {
                return parent && (parent->State() == AnimalState::InPod || parent->IsRoaming());
            };
            if (ready(first) && ready(second)) return &recipe;
        }
        return nullptr;
    }

    bool Breed() {
        const Machine* machine = World::instance->machine.Get();
        if (!machine || machine->working) return false;
        const AnimalCombination* recipe = NextRecipe();
        if (!recipe) return false;

        ScrollTo(player, machine->Owner().Position().x);
        const std::pair<UnicornTypes, const char*> parents[] = {{recipe->type1, "pod1_snap"},
                                                                {recipe->type2, "pod2_snap"}};
        for (const auto& [kind, pod] : parents) {
            BaseAnimalBehaviour& parent = *AdultOfKind(kind);
            if (parent.State() == AnimalState::InPod) continue;
            if (!parent.IsRoaming()) return true;
            Fetch(player, Spot(parent.Owner(), &parent), pod);
            player.Wait(0.5);
            if (parent.State() != AnimalState::InPod) return true;
        }
        for (const auto& [kind, pod] : parents) {
            if (AdultOfKind(kind)->State() != AnimalState::InPod) return true;
        }
        ScrollTo(player, machine->Owner().Position().x);
        player.Tap("@ButtonMachineStart");
        player.Wait(0.5);
        // Something passing in front may have taken the touch.
        if (!machine->working) return true;
        player.Until(
            "the new kind's egg", [&] { return World::GetAnimalLifeType(recipe->resultType) != AnimalLifeTypes::Null; },
            10);
        return true;
    }

    // The shop

    bool BuyNextEgg() {
        ShopItemData* next = nullptr;
        for (ShopItemData* card : player.Until("/Canvas").node->GetAllInChildren<ShopItemData>(true)) {
            if (card->IsForSale()) {
                next = card;
                break;
            }
        }
        if (!next || !next->IsAffordable() || World::instance->animals.empty()) return false;

        const std::string kind = next->Name();
        player.Tap("!World.Shop");
        player.Wait(1);
        const Target buy = "!ShopController.Buy:" + kind;
        // The shelf slides sideways under a finger, which rests before it lets go so as not to fling it.
        for (int drags = 0; drags < 10; ++drags) {
            const float x = buy.First().Screen().x;
            if (x > SHELF_LEFT && x < SHELF_RIGHT) break;
            const Vec2 grip((SHELF_LEFT + SHELF_RIGHT) / 2, SHELF_HEIGHT);
            player.Press(grip);
            player.Move(grip - Vec2(Clamp(x - grip.x, -SHELF_REACH, SHELF_REACH), 0), 0.5);
            player.Wait(0.3);
            player.Release();
            player.Wait(0.5);
        }
        player.Tap(buy);
        player.Wait(1);
        EXPECT_EQ(player.Saved(keys::ShopOwned(kind)), "1") << kind;
        return true;
    }

    // The mini-games

    bool PlayNextGame() {
        if (player.Count("!World.GamesOpen") == 0) return false;
        if (IsGrown(SmallBlue) && awards::GiftsWon() < JUMPER_GIFTS) {
            PlayJumper();
        } else if (IsGrown(SmallMint) && Trophies() < TROPHIES) {
            PlayBasketball();
        } else if (IsGrown(SmallPinky) && !files::Exists(Painting::FileOf(0))) {
            PaintAPicture();
        } else if (IsGrown(HAT_WEARER) && !files::Exists(HatFile(HAT_WEARER))) {
            // A first try, which the elephant takes off again, and then the hat to keep.
            MakeAHat(HAT_TRIER);
            BackInTheRoom();
            TakeOffTheHat(HAT_TRIER);
            MakeAHat(HAT_WEARER);
        } else {
            return false;
        }
        BackInTheRoom();
        return true;
    }

    void BackInTheRoom() {
        player.UntilScene("Game");
        player.Until("!World.Back");
        player.Wait(1);
    }

    void OpenGame(const Target& button, std::string_view scene) {
        player.Tap("!World.GamesOpen");
        player.Wait(1);
        player.Tap(button);
        player.UntilScene(scene);
        player.Wait(1.5);
    }

    /// Tower after tower, by the win's retry button, until the gifts are all won.
    void PlayJumper() {
        OpenGame("!World.PlayJumperV2#0", "Jumper");
        for (;;) {
            const JumperControllerV2& game = *JumperControllerV2::instance;
            if (!ClimbAlongPath(player, game.GiftRow())) {
                // A fall: no video, and another go at the same tower.
                player.Until("/Canvas/Popups/Continue", 3);
                player.Wait(1);
                player.Tap("/Canvas/Popups/Continue/Card/Close");
                player.Until("/Canvas/Popups/Lose", 3);
                player.Wait(1);
                player.Tap("/Canvas/Popups/Lose/Card/Retry");
            } else {
                player.Until("/Canvas/Popups/Win", 3);
                player.Wait(1);
                if (awards::GiftsWon() >= JUMPER_GIFTS) return player.Tap("/Canvas/Popups/Win/Card/Home");
                player.Tap("/Canvas/Popups/Win/Card/Retry");
            }
            player.Until(
                "a new tower",
                [] { return JumperControllerV2::instance && JumperControllerV2::instance->Score() == 0; }, 5);
            player.Wait(1);
        }
    }

    /// One game, to the next trophy.
    void PlayBasketball() {
        OpenFromRoom();
        while (Game().State() != BasketballGameState::Win) {
            if (ScoreLevel()) continue;
            // Every creature missed: no video, and a new game.
            UntilPopUp("Continue");
            player.Tap("!ArcadeGame.UserCancelWatchAdPopUp");
            UntilPopUp("Lose");
            player.Tap("!ArcadeGame.Restart");
            UntilLoaded();
        }
        UntilPopUp("Win");
        player.Tap("!BasketballGameController.ExitGame#1");
    }

    /// The first page, its sky filled pink.
    void PaintAPicture() {
        OpenGame("!World.PlayDrawing", "Drawing");
        player.Tap("!ColoringController.OpenPicture:0");
        player.Tap("!ColoringController.Bucket");
        player.Tap("!ColoringPalette.Pick#1");
        // Just under the page's top edge, in the middle.
        player.Tap(Camera::Main()->WorldToScreen(Vec3(0, 2.8f, 0)));
        player.Tap("!ColoringController.Done");
    }

    /// The free hat with a sticker on it, sent to that kind.
    void MakeAHat(UnicornTypes kind) {
        OpenGame("!World.PlayPostcard#0", "Postcard");
        player.Tap("!PostcardController.SelectHat:0");
        player.Wait(0.5);
        player.Tap("Sticker0");
        player.Tap("!PostcardController.Send");
        player.Wait(0.5);
        player.Tap(NameOf(kind));
    }

    /// Carries the wearer to the demasking machine, which takes the hat off and pays a coin for it.
    void TakeOffTheHat(UnicornTypes kind) {
        const auto coinsLying = [] {
            return std::ranges::count(World::instance->listTrash.list, TrashData::COIN, &TrashData::type);
        };
        const auto coinsBefore = coinsLying();
        BaseAnimalBehaviour& wearer = *AdultOfKind(kind);
        for (int tries = 0; tries < 5 && files::Exists(HatFile(kind)); ++tries) {
            player.Until("a free moment", [&] { return wearer.IsRoaming(); });
            Fetch(player, Spot(wearer.Owner(), &wearer), "pod_snap");
            player.Wait(0.5);
            if (wearer.State() == AnimalState::InPod) {
                player.Until(
                    "the jump out", [&] { return wearer.State() != AnimalState::InPod; }, 10);
            }
        }
        EXPECT_FALSE(files::Exists(HatFile(kind)));
        EXPECT_FALSE(wearer.DoesHatExist());
        EXPECT_EQ(coinsLying(), coinsBefore + 1);
    }
};

TEST_F(WholeGame, FromNothingEveryKindDecorationAndTrophyComesByTouchAloneOverVisitsOfTwentyMinutes) {
    for (int visit = 1; visit <= EARLIER_VISITS; ++visit) {
        // One visit ends with the game swiped away rather than closed.
        EarlierRun(
            [&] {
                EnterRoom(player);
                PlayUntil(VISIT_MINUTES);
                Report(fmt::format("Visit {}", visit));
            },
            visit == 2 ? Ending::Killed : Ending::Quit);
        player.Skip(HOURS_AWAY * 60);
    }
    EnterRoom(player);
    PlayUntil(MOST_MINUTES_OF_THE_LAST_VISIT);
    Report("The last visit");

    EXPECT_EQ(KindsGrown(), KIND_COUNT);
    EXPECT_EQ(std::ssize(World::instance->animals), KIND_COUNT);
    // The first egg, and then each kind by one road: the shop or the machine.
    int bought = 0;
    for (const ShopItemData* card : player.Until("/Canvas").node->GetAllInChildren<ShopItemData>(true)) {
        bought += player.Saved(keys::ShopOwned(card->Name())) == "1";
    }
    EXPECT_EQ(bought, SHOP_EGGS);
    EXPECT_EQ(player.Saved(keys::MATCHING_COUNT), std::to_string(KIND_COUNT - 1 - SHOP_EGGS));

    EXPECT_EQ(DecorationsWon(), DECORATIONS);
    EXPECT_EQ(ItemsDisplay::instance->GetDisplayItemByLevel(0), nullptr) << "nothing is left to win";
    EXPECT_EQ(Trophies(), TROPHIES);
    EXPECT_EQ(player.Count("/TrophyShelf/Trophy" + std::to_string(TROPHIES)), 1);
    EXPECT_EQ(player.Count("Painting0"), 1);
    EXPECT_TRUE(AdultOfKind(HAT_WEARER)->DoesHatExist());
}
