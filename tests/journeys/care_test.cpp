/*
 * Plays through the care of creatures: adults asleep in bed, the food box, and the newborn's milk
 * bottle. A test usually writes a save first and then enters the room, since the room is built
 * from that save. From there it acts by pointer and reads the result from named fields, saved keys
 * and playing loops. The bed tests share one cast of six adults, whose snoring loops tell how many
 * are asleep.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/ui/ui_rect.h"
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "world/save/keys.h"
#include "world/world.h"

namespace {

constexpr const char* BED_AREA = "/Decorations/Bed/Body";
constexpr const char* SNORE = "creatures/snoring";

class Bedtime : public Journey {
protected:
    /// Six adults sleep for 40 seconds. The first two stand near the bed, and the others well out of the way. The
    /// machine's gift was opened long ago, so that no new gift turns the camera away from the bed.
    static SavedGame SixAdults() {
        SavedGame saved;
        saved.Decorations(1).Set(keys::MATCHING_MACHINE_UNLOCKED, 1);
        int kind = 0;
        for (const float x : {-3, 1, -15, -13, 9, 11}) saved.Adult(static_cast<UnicornTypes>(kind++), x);
        return saved;
    }

    // Looked up by id on each call, because a restart builds new creatures and a Spot from the
    // earlier run would be stale.
    static Spot Adult(int id) {
        BaseAnimalBehaviour* adult = World::instance->FindAnimalByID(id);
        return Spot(adult->Owner(), adult);
    }

    int Snores() { return std::ranges::count(LoopsPlaying(player), SNORE); }

    // Waits for one more snore than before, not just for a snore, since another adult may already
    // be asleep.
    void PutToBed(int id) {
        const int before = Snores();
        Carry(player, Adult(id), BED_AREA);
        player.Until(
            "a snore", [&] { return Snores() > before; }, 3);
    }
};

TEST_F(Bedtime, ASleepGoesOnAcrossARestartInTheSameSeat) {
    SixAdults().WriteFor(player);
    EarlierRun([&] {
        EnterRoom(player);
        PutToBed(0);
        // Skip counts in minutes, so the first adult has slept about 30 of its 40 seconds when the
        // second lies down. It gets up some 10 seconds later, within the 12 allowed, while the
        // second still has about 30 to go.
        player.Skip(0.5);
        PutToBed(1);
        player.Until(
            "the first to get up", [&] { return player.Saved(keys::BedSeatActive(0, 0)).ToText() == "0"; }, 12);
        EXPECT_EQ(Snores(), 1);
    });

    EnterRoom(player);
    const Spot sleeper = Adult(1);
    EXPECT_EQ(FieldOf(sleeper, "state"), "InBed");
    // A sleeper put back in the first seat, now free, would still be "InBed"; its position tells
    // the seats apart.
    EXPECT_LT(glm::distance(sleeper.World(), player.Until("Seat2").World()), 0.01);
    EXPECT_NE(FieldOf(Adult(0), "state"), "InBed");
    EXPECT_EQ(Snores(), 1);

    // About 30 seconds of sleep remained at the restart. Halfway through it must still lie there,
    // and the next 15 seconds must see it walking.
    player.Wait(15);
    EXPECT_EQ(FieldOf(sleeper, "state"), "InBed");
    UntilField(player, sleeper, "state", "Walking", 15);
    // On its feet again, its height must follow from its depth in the room, not from the seat it
    // left.
    EXPECT_NEAR(sleeper.World().y, World::GetYFromZ(sleeper.World().z), 0.05);
    EXPECT_EQ(player.Saved(keys::BedSeatActive(1, 0)).ToText(), "0");
}

class BedtimeOver : public Bedtime, public testing::WithParamInterface<const char*> {};

TEST_P(BedtimeOver, TheSleeperIsUpAndItsSeatFree) {
    SixAdults()
        .Set(keys::BedSeatActive(0, 0), 1)
        .Set(keys::BedSeatAnimal(0, 0), 1)
        .Set(keys::BedSeatEnd(0, 0), GetParam())
        .WriteFor(player);
    EnterRoom(player);
    EXPECT_NE(FieldOf(Adult(1), "state"), "InBed");
    EXPECT_EQ(player.Saved(keys::BedSeatActive(0, 0)).ToText(), "0");
    EXPECT_EQ(player.Saved(keys::BedSeatAnimal(0, 0)).ToText(), "-1");
    EXPECT_EQ(Snores(), 0);
}

INSTANTIATE_TEST_SUITE_P(PastOrUnreadable, BedtimeOver, testing::Values("2027-01-05 09:59:00", "teatime", ""));

TEST_F(Journey, TheFoodBoxStopsAWalkerAndFindsItsHomeEvenWhenCaughtInFlight) {
    SavedGame().Adult(UnicornTypes::SmallBlue, 0).WriteFor(player);
    EnterRoom(player);
    const Spot box = player.Until("@ItemFoodBox");
    const Spot adult = player.Until("@BaseAnimalBehaviour");
    // Taken before the first drag, as the place both later returns are measured against.
    const Vec2 home = box.Screen();

    player.Drag(box, Vec2(640, 680));
    // Three frames leave the box still on its way back. The assertion after them guards the test's
    // point: a box already home would make the next press an ordinary one.
    player.RunFrames(3);
    ASSERT_EQ(FieldOf(box, "state"), "Returning");
    player.Press(box);
    ASSERT_EQ(FieldOf(box, "state"), "Dragging");
    player.Release();
    UntilField(player, box, "state", "None", 2);
    EXPECT_LT(glm::distance(box.Screen(), home), 0.5);

    UntilField(player, adult, "state", "Walking");
    player.Press(box);
    player.Move(adult, 0.2);
    EXPECT_EQ(FieldOf(adult, "state"), "StopForFood");
    player.Release();
    EXPECT_EQ(FieldOf(adult, "state"), "Eating");
    EXPECT_LT(glm::distance(box.Screen(), home), 0.5);
}

TEST_F(Journey, TheBottleAppearsAfterAMomentAndFeedsWithoutBeingLetGo) {
    SavedGame().Set(keys::LifeStage("SmallBlue"), static_cast<int>(AnimalLifeTypes::Newborn)).WriteFor(player);
    EnterRoom(player);
    const Spot bottle = player.Until("@ItemMilkBottle");
    const Spot newborn = player.Until("@BaseBabyBehaviour");
    // The bottle can be found before it is shown, so a press at this point must not pick it up.
    player.Press(bottle);
    EXPECT_EQ(FieldOf(bottle, "state"), "None") << "it cannot be seen yet";
    player.Release();

    UntilField(player, bottle, "showState", "Show", 4);
    UntilField(player, newborn, "status", "Hungry");
    player.Press(bottle);
    player.Move(newborn, 0.1);
    // Arriving is not enough: the bottle has to stay over the newborn for a moment. The pointer is
    // never released, so the change to "Eat" comes from holding alone.
    EXPECT_EQ(FieldOf(newborn, "status"), "Hungry");
    player.Wait(0.6);
    EXPECT_EQ(FieldOf(newborn, "status"), "Eat");
}

/// The screen's shapes, from a tall window to 21:9.
class BottleOnEveryShape : public Journey, public testing::WithParamInterface<Vec2i> {
protected:
    // Set in the constructor, so the size is in place before the test body enters the room.
    BottleOnEveryShape() { player.setup.size = GetParam(); }
};

TEST_P(BottleOnEveryShape, StandsClearOfTheFirstNewborn) {
    EnterRoom(player);
    const Spot baby = player.Until("@BaseBabyBehaviour");
    UntilField(player, baby, "state", "CanGrow");
    // Three taps hatch the egg, half a second apart because quicker ones are not all counted.
    for (int tap = 0; tap < 3; ++tap) {
        player.Tap(baby);
        player.Wait(0.5);
    }
    const Spot bottle = player.Until("@ItemMilkBottle");
    UntilField(player, bottle, "showState", "Show", 6);
    player.Wait(1);
    const Camera& camera = *Camera::Main();
    // The rig is looked up by the name the baby holds now, after hatching, so the newborn is
    // measured and not the egg.
    const Bounds figure = player.Until(FieldOf(baby, "rig")).node->Require<Rig>().WorldBounds();
    const Rect seen = Rect::FromCorners(camera.WorldToScreen(figure.min), camera.WorldToScreen(figure.max));
    EXPECT_FALSE(UiRect::Of(*bottle.node).ScreenRect().Overlaps(seen));
}

INSTANTIATE_TEST_SUITE_P(Care, BottleOnEveryShape,
                         testing::Values(Vec2i{560, 880}, Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2520, 1080}));

}  // namespace
