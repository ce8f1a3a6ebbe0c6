/*
 * Follows a creature from egg through newborn to adult, both in one sitting and from saves that
 * stop partway. The helpers wait for the baby to reach the state a step needs before acting,
 * because taps and bottles have no effect at the wrong time. Long waits are crossed with Skip,
 * which counts in minutes, while Wait counts in seconds. Restored cases write their save before
 * entering the room, which reads it.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/wallclock.h"
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "world/save/keys.h"

class Eggs : public Journey {
protected:
    /// A returning player with one creature of id 0 at that stage.
    static SavedGame WithBaby(AnimalLifeTypes stage) {
        // These keys have to agree: the stage is kept as a number under the kind and as a name
        // under the id, and the next free id lies above the one in use.
        return SavedGame()
            .Set(keys::TUTORIAL_MODE, 1)
            .Set(keys::LifeStage("TallPinky"), static_cast<int>(stage))
            .Set(keys::AnimalId("TallPinky"), 0)
            .Set(keys::NEXT_ANIMAL_ID, 1)
            .Set(keys::PositionZ("TallPinky"), "-3.00")
            .Set(keys::BabyType(0), NameOf(stage));
    }

    // Searched for anew on each use, so callers need not keep a Spot while the baby changes.
    Spot Baby() { return player.Until("@BaseBabyBehaviour"); }
    std::string_view Playing() { return Baby().node->GetInChildren<Rig>()->Current(0)->Name(); }

    // With 0 taps this just waits until the egg is ready. The pause after each tap keeps the next
    // from coming too soon to count.
    void Crack(int taps) {
        UntilField(player, Baby(), "state", "CanGrow");
        for (int tap = 0; tap < taps; ++tap) {
            player.Tap(Baby());
            player.Wait(0.5);
        }
    }

    void GiveBottle() {
        UntilField(player, Baby(), "status", "Hungry");
        // The first time, the bottle comes a little after the hunger.
        player.Wait(1.5);
        player.Drag("@ItemMilkBottle", Baby());
        UntilField(player, Baby(), "status", "Eat", 1);
    }
};

TEST_F(Eggs, ANewPlayerRaisesTheFirstEggAndOpensItsGiftsWithinNinetySeconds) {
    EnterRoom(player);
    Crack(3);
    GiveBottle();
    UntilField(player, Baby(), "state", "CanGrow");
    player.Wait(0.5);
    player.Tap("@MindBubble");

    const Spot adult = player.Until("@UnicornBehaviour", 1);
    EXPECT_EQ(FieldOf(adult, "state"), "ShowAffection");
    EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 0);
    player.Wait(1);
    ASSERT_EQ(player.Count("@Giftbox"), 3);
    for (const Spot& gift : player.Find("@Giftbox")) {
        // The gifts may lie outside the view, where a tap could not reach them.
        ScrollTo(player, gift.World().x);
        player.Tap(gift);
    }
    player.Wait(1);

    EXPECT_EQ(player.Count("@Giftbox"), 0);
    EXPECT_EQ(player.Count("@BedBehaviour"), 1);
    EXPECT_EQ(player.Count("@ToyTrampoline"), 1);
    EXPECT_EQ(player.Saved("SmallBlue").ToText(), "3");
    EXPECT_EQ(player.Saved(keys::GAMES_UNLOCKED).ToText(), "1");
    EXPECT_LT(frame::Time(), 90);
}

TEST_F(Eggs, TapsCountOnlyOnceTheWaitIsOverAndTwiceASecondAtMost) {
    EnterRoom(player);
    player.TakeSounds();
    // The egg is still waiting, so this tap makes it jump and opens a popup, and the counter stays
    // at 0. The popup is closed below before the egg is tapped again.
    player.Tap(Baby());
    EXPECT_EQ(FieldOf(Baby(), "tapToHatchCounter"), "0");
    EXPECT_EQ(CountSounds(player.TakeSounds(), "egg/jump"), 1);
    player.Wait(1);
    player.Tap("!PopupController.Close");

    Crack(0);
    player.Tap(Baby());
    // A quarter of a second is too short for the second tap to count. Both taps still sound, hence
    // two cracks but a counter of 1.
    player.Wait(0.25);
    player.Tap(Baby());
    EXPECT_EQ(FieldOf(Baby(), "tapToHatchCounter"), "1");
    EXPECT_EQ(CountSounds(player.TakeSounds(), "egg/crack"), 2);
}

TEST_F(Eggs, AnEggKeepsItsCracksAcrossARestart) {
    EarlierRun([&] {
        EnterRoom(player);
        Crack(2);
    });
    EnterRoom(player);
    player.Wait(3);
    EXPECT_EQ(Playing(), "eggClick2");
    // The two taps of the earlier run still count, so this third one hatches the egg.
    player.Tap(Baby());
    EXPECT_EQ(Playing(), "eggHatch");
    EXPECT_EQ(player.Saved(keys::BabyType(0)).ToText(), "Newborn");
}

TEST_F(Eggs, ARestoredEggWaitsUntilItsSavedTime) {
    WithBaby(AnimalLifeTypes::Egg)
        .Set(keys::EggHatching(0), 1)
        .Set(keys::EggEnd(0), wallclock::ToText(player.setup.now + 600))
        .WriteFor(player);
    EnterRoom(player);
    player.Skip(9);
    player.Wait(1);
    EXPECT_EQ(FieldOf(Baby(), "state"), "CanInteract");
    EXPECT_GT(player.Until("@Timer").World().y, Baby().World().y + 1);
    player.Skip(1);
    UntilField(player, Baby(), "state", "CanGrow", 0.1);
}

TEST_F(Eggs, AnEggWhoseDateCannotBeReadIsReady) {
    WithBaby(AnimalLifeTypes::Egg).Set(keys::EggHatching(0), 1).Set(keys::EggEnd(0), "soon").WriteFor(player);
    EnterRoom(player);
    EXPECT_EQ(FieldOf(Baby(), "state"), "CanGrow");
}

/// An identity and how long a new egg of it waits: half of the room's table, or nothing beyond the table.
class NewEgg : public Eggs, public testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(NewEgg, WaitsHalfOfItsTableTime) {
    const auto [id, seconds] = GetParam();
    // No hatching flag or end is saved, so the egg starts a fresh wait on entry. The identity is
    // replaced under all the keys that depend on it, to keep the save consistent.
    WithBaby(AnimalLifeTypes::Egg)
        .Set(keys::AnimalId("TallPinky"), id)
        .Set(keys::BabyType(id), "Egg")
        .Set(keys::NEXT_ANIMAL_ID, id + 1)
        .WriteFor(player);
    EnterRoom(player);
    if (seconds > 0) {
        // For 75 seconds this skips 73 and waits half a second, so the egg must still be waiting
        // at 73.5. Two more seconds bring it to 75.5, when it must be ready.
        player.Skip((seconds - 2) / 60);
        player.Wait(0.5);
        EXPECT_EQ(FieldOf(Baby(), "state"), "CanInteract");
        player.Skip(2.0 / 60);
    }
    UntilField(player, Baby(), "state", "CanGrow", 0.5);
}

// Entry 12 of the table is 150 s, and it has 31.
INSTANTIATE_TEST_SUITE_P(Eggs, NewEgg, testing::Values(std::pair(12, 75.0), std::pair(99, 0.0)));

TEST_F(Eggs, AfterTheFirstDayANewbornSleepsAfterEachOfTwoMeals) {
    WithBaby(AnimalLifeTypes::Newborn).Set(keys::BabyStatus(0), 2).WriteFor(player);
    EnterRoom(player);
    player.Wait(3);
    // One meal is not enough here: the newborn eats and sleeps twice before it can grow.
    for (int meal = 0; meal < 2; ++meal) {
        player.Tap(Baby());
        GiveBottle();
        UntilField(player, Baby(), "status", "Sleep", 8.1);
        EXPECT_EQ(Playing(), "babySleep");
    }
    UntilField(player, Baby(), "state", "CanGrow");
    player.Tap(Baby());
    EXPECT_EQ(player.Until("@UnicornBehaviour", 1).node->GetInChildren<Rig>()->Skin(), "tallPinky");
}

TEST_F(Eggs, ANewbornWhoseSavedStateIsDamagedStillAsksForItsBottle) {
    // No test in this group expects a state of 7 to survive: the newborn must come back as
    // "CanInteract" and still get hungry.
    WithBaby(AnimalLifeTypes::Newborn).Set(keys::BabyState(0), 7).Set(keys::BabyStatus(0), 2).WriteFor(player);
    EnterRoom(player);
    player.Wait(3);
    EXPECT_EQ(FieldOf(Baby(), "state"), "CanInteract");
    GiveBottle();
}

TEST_F(Eggs, AMealThatWasCutShortByARestartCountsAgain) {
    // The save stops in the middle of a meal with one already counted. Loading starts the eating
    // again and counts it at once, which takes the counter from 1 to 2.
    WithBaby(AnimalLifeTypes::Newborn).Set(keys::BabyStatus(0), 3).Set(keys::FeedToGrowCounter(0), 1).WriteFor(player);
    EnterRoom(player);
    EXPECT_EQ(Playing(), "babyEat");
    EXPECT_EQ(player.Saved(keys::FeedToGrowCounter(0)).ToText(), "2");
}
