/*
 * Plays with the room's toys by touch and checks what they do to their riders, their own state and
 * the sounds. The parameterised suites run the rows of RIDES through the same checks: a full ride,
 * leaving in the middle of one, and hovering a creature over the toy. The tests after them pin
 * down the timing, counters and limits of single toys. Most begin with GoTo, which sets the seats
 * and riders that the rest of the test relies on, and then read component fields as text through
 * FieldOf.
 */
#include <set>

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/toy_base.h"
#include "journeys/toy_journey.h"
#include "world/world.h"

namespace {

using testing::Combine;
using testing::Values;
using testing::ValuesIn;

struct Ride {
    /// The toy's node among the decorations, and roughly where it stands.
    std::string toy;
    float x;
    // Also the number of adults that GoTo places, so that there is a rider for each seat.
    int seats;
    /// The start of the name of a clip that is heard when the toy does its own thing.
    std::string sound;
    /// What the player does once every seat is taken, if anything.
    void (*play)(Player&) = nullptr;
};

// A row is picked up by all three parameterised suites below. The sound is matched as a prefix, so
// "drums/" accepts whichever drum is heard. A row without a function gets no touch beyond the
// carrying of its riders.
const Ride RIDES[] = {
    {"Trampoline", 3.6f, 1, "toys/trampoline"},
    {"Piano", 26.8f, 1, "piano/a", [](Player& player) { player.Tap("Key5"); }},
    {"Swing", 14.6f, 1, "toys/creak"},
    {"Bathtub", -11.4f, 1, "toys/bath"},
    {"Slide", -21.4f, 1, "toys/slide"},
    {"JumpRope", -27.9f, 1, "toys/rope_down"},
    {"Drums", 9, 1, "drums/"},
    {"Skate", -39.6f, 1, "toys/skateboard"},
    {"BubbleMachine", 38.8f, 1, "bubbles/pop"},
    {"Treadmill", -45.6f, 1, "treadmill/run"},
    {"Seesaw", -33.3f, 2, "toys/seesaw", [](Player& player) { player.Tap("Sunflower"); }},
    {"VolleyBall", 33.3f, 2, "toys/ball"},
    {"FerrisWheel", 52, 2, "toys/carousel"},
    {"BallPit", 20.8f, 1, "ball_pit/wade"},
    {"BallPitSlide", 45, 1, "ball_pit/dive"},
    {"Slingshot", -51, 1, "slingshot/shoot", [](Player& player) { player.Drag("Grip", Vec2(300, 250)); }},
};

class EveryToy : public ToyJourney, public testing::WithParamInterface<std::tuple<Ride, UnicornTypes>> {
protected:
    // The kind in the parameter is the first rider's; a toy with two seats gets the next kind in
    // the enum as its second.
    void SetUp() override { GoTo(ride.toy, ride.x, ride.seats, std::get<UnicornTypes>(GetParam())); }

    const Ride& ride = std::get<Ride>(GetParam());
};

// GoogleTest needs names that are unique within a suite, and a toy's name alone would repeat for
// each kind it is tried with.
std::string RideName(const testing::TestParamInfo<EveryToy::ParamType>& info) {
    return std::get<Ride>(info.param).toy + "_" + NameOf(std::get<UnicornTypes>(info.param));
}

TEST_P(EveryToy, PlaysWithItsRidersAndGivesThemBack) {
    // Taken before anyone sits down, so that a loop started by the toy and never stopped shows up
    // as a difference at the end.
    const auto loopsBefore = LoopsPlaying(player);
    // Drops what was heard so far, so that the count at the end covers the ride alone.
    player.TakeSounds();
    FillSeats();
    if (ride.play) ride.play(player);

    // Each is judged as it comes back, for it may then walk straight into the next toy.
    std::vector<Spot> away = riders;
    // The condition does the judging too: a rider found walking is checked once and struck from
    // the list, and the wait ends when the list is empty. Waiting for all of them first would
    // judge the early ones too late.
    player.Until("the riders to walk again", [&] {
        std::erase_if(away, [](const Spot& rider) {
            if (FieldOf(rider, "state") != "Walking") return false;
            const Node& node = *rider.node;
            // A toy may lift, turn, scale or adopt its rider. These checks ask for all of that to
            // be undone: feet on the floor for its depth, upright, full height, no offset left on
            // the first child, and the room's own parent again.
            EXPECT_NEAR(node.Position().y, World::GetYFromZ(node.Position().z), 0.6);
            EXPECT_NEAR(DeltaAngle(node.Angle(), 0), 0, 1);
            EXPECT_NEAR(node.Scale().y, 1, 0.01);
            EXPECT_EQ(node.Child(0).LocalPosition(), Vec3(0));
            EXPECT_EQ(node.Parent(), World::instance->gameParent.Get());
            return true;
        });
        return away.empty();
    });
    player.RunFrames(2);
    EXPECT_GT(CountSounds(player.TakeSounds(), ride.sound), 0);
    EXPECT_EQ(LoopsPlaying(player), loopsBefore);
    for (const Spot& seat : seats) {
        EXPECT_EQ(FieldOf(seat, "state"), "Empty");
        EXPECT_EQ(FieldOf(seat, "animal"), "null");
    }
}

// Sixteen toys with three kinds each make 48 tests.
INSTANTIATE_TEST_SUITE_P(Toys, EveryToy,
                         Combine(ValuesIn(RIDES),
                                 Values(UnicornTypes::SmallBlue, UnicornTypes::TallFluffy, UnicornTypes::PegasieAngel)),
                         RideName);

using EveryToyLeftMidRide = EveryToy;

// The alias gives this test a suite of its own, which can be run with one kind instead of three.
// It leaves the room while the seats are taken and comes back, so nothing of the ride may survive:
// no lost creature, no loop still playing, no seat still taken.
TEST_P(EveryToyLeftMidRide, IsEmptyAndSilentOnTheWayBack) {
    const auto loopsBefore = LoopsPlaying(player);
    FillSeats();
    player.Tap("!World.Back");
    EnterRoom(player);

    EXPECT_EQ(player.Count("@BaseAnimalBehaviour"), ride.seats);
    EXPECT_EQ(LoopsPlaying(player), loopsBefore);
    // The seats are looked up afresh, because the member list was filled before the room was left.
    for (const Spot& seat : player.Find("@ToyBase")) {
        // The name may stand anywhere in the path, so the row for BallPit also looks at the seats
        // of BallPitSlide.
        if (seat.node->FullPath().find(ride.toy) != std::string::npos) {
            EXPECT_NE(FieldOf(seat, "state"), "Equipped");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Toys, EveryToyLeftMidRide, Combine(ValuesIn(RIDES), Values(UnicornTypes::SmallBlue)),
                         RideName);

using EveryToyHovered = EveryToy;

TEST_P(EveryToyHovered, SwellsUnderACreatureUntilItIsTaken) {
    // A toy added to RIDES needs a Body node under its first seat, for this test measures the
    // swelling on it.
    Node& body = *seats[0].node->Find("Body");
    const float restingSize = body.Scale().y;
    // The creature is pressed and moved but not let go, which keeps it hovering over the toy while
    // the size is measured.
    player.Press(riders[0]);
    player.Move(body, 0.4);
    player.Wait(0.5);
    EXPECT_GT(body.Scale().y / restingSize, 1.05);
    player.Release();
    UntilField(player, seats[0], "state", "Equipped");
    player.Wait(0.2);
    EXPECT_FLOAT_EQ(body.Scale().y, restingSize);
}

INSTANTIATE_TEST_SUITE_P(Toys, EveryToyHovered, Combine(ValuesIn(RIDES), Values(UnicornTypes::SmallBlue)), RideName);

TEST_F(ToyJourney, CreaturesLeftAloneWalkIntoToysAndOutAgain) {
    SavedGame saved;
    // Every second kind, six units apart: kind 0 stands at -45, kind 2 at -39, kind 4 at -33.
    for (int kind = 0; kind < KIND_COUNT; kind += 2) saved.Adult(static_cast<UnicornTypes>(kind), 3 * kind - 45);
    saved.Decorations(World::toyCount).WriteFor(player);
    EnterRoom(player);

    const std::vector<Spot> all = player.Find("@ToyBase");
    std::set<ToyType> enjoyed;
    player.Until(
        "four types of toy to have been walked into",
        [&] {
            for (const Spot& spot : all) {
                const ToyBase& toy = spot.node->Require<ToyBase>();
                // A toy counts once its creature has been taken off again, and only if it was
                // equipped by itself rather than by the player. The set remembers types between
                // looks, so the four need not happen together, and two seats of one type count
                // once.
                if (toy.state == ToyState::Removed && toy.equipType == EquipType::Auto) enjoyed.insert(toy.toy_type);
            }
            return enjoyed.size() >= 4;
        },
        600);
}

TEST_F(ToyJourney, AToySwellsUnderACreatureAndTakesOneAtATime) {
    // Two adults for a toy with one seat, so that one is left over to be turned away.
    GoTo("Trampoline", 3.6f, 2);
    const Spot body(*toyNode->Find("Body"));
    const float restingSize = body.node->Scale().y;

    player.Press(riders[0]);
    player.Move(body, 0.4);
    player.Wait(0.5);
    EXPECT_NEAR(body.node->Scale().y / restingSize, 1.1, 0.02);
    // Noted while the first creature hovers, so that the second can be dropped on the very same
    // point of the screen.
    const Vec2 mat = body.Screen();
    player.Release();
    UntilField(player, seats[0], "state", "Equipped");

    Carry(player, riders[1], mat);
    // A taken toy neither swells for the second creature nor gives up its first: the newcomer gets
    // back up, and the seat still names the first rider.
    EXPECT_FLOAT_EQ(body.node->Scale().y, restingSize);
    EXPECT_EQ(FieldOf(riders[1], "state"), "GetBackUp");
    EXPECT_EQ(FieldOf(seats[0], "animal"), riders[0].node->FullPath());
}

TEST_F(ToyJourney, ASwipeEndsAStayWithoutCuttingTheNextOneShort) {
    GoTo("Skate", -39.6f);
    FillSeats();
    // This uses up 4.2 of the 5 seconds that a stay lasts. If the swipe left that countdown
    // running, it would end the second stay early, which the last check would notice.
    player.Wait(4.2);
    player.Press(riders[0]);
    player.Move(riders[0].Screen() + Vec2(0, 200), 0.1);
    player.Release();
    EXPECT_EQ(FieldOf(seats[0], "state"), "Removing");
    UntilField(player, seats[0], "state", "Empty");

    FillSeats();
    EXPECT_NEAR(SecondsUntil(seats[0], "Removing"), 5, 0.1);
}

TEST_F(ToyJourney, TheTrampolineGivesItsFirstRiderOneMoreBounce) {
    GoTo("Trampoline", 3.6f);
    // Two rides in a row by the same creature: five bounces on the first, four on the second.
    for (const int bounces : {5, 4}) {
        FillSeats();
        player.TakeSounds();
        UntilField(player, seats[0], "state", "Empty");
        EXPECT_EQ(CountSounds(player.TakeSounds(), "toys/trampoline"), bounces);
    }
}

TEST_F(ToyJourney, TapsKeepACreatureSomersaultingAndItNeverLeavesOnItsHead) {
    GoTo("Trampoline", 3.6f);
    FillSeats();
    const Node& rider = *riders[0].node;
    float mostTurned = 0;
    // Called once a frame, it records the greatest tilt so far and tells whether the ride is over.
    // The loop uses it to insist that the ride goes on, and the wait after the loop uses it to
    // find the end.
    const auto watch = [&] {
        mostTurned = std::max(mostTurned, std::abs(DeltaAngle(rider.Angle(), 0)));
        return FieldOf(seats[0], "state") != "Equipped";
    };
    // Up to the first half turn, which is the one that lands on the head.
    for (int taps = 0; taps < 8 || FieldOf(seats[0], "bonusAction") != "Rotate180"; ++taps) {
        for (int frame = 0; frame < 30; ++frame) {
            player.RunFrames();
            ASSERT_FALSE(watch());
        }
        player.Tap(riders[0]);
    }
    player.Until("the last bounce", watch);
    // The first check proves that the creature really was upside down at some point, without which
    // the second, that it ends upright, would say little.
    EXPECT_GT(mostTurned, 170);
    EXPECT_NEAR(DeltaAngle(rider.Angle(), 0), 0, 1);
}

TEST_F(ToyJourney, TheSwingGoesRoundOnceOrTwiceCreakingAtTheBackAndLetsGoAtTheFront) {
    GoTo("Swing", 14.6f);
    const Node& pivot = *toyNode->Find("Body/Pivot");
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(fmt::format("ride {}", ride));
        FillSeats();
        player.TakeSounds();
        // A quarter out to the front, then whole swings.
        const double stay = SecondsUntil(seats[0], "Removing");
        // A ride of one swing lasts 1 + 4 = 5 seconds and one of two lasts 9. A stay of 5.02 gives
        // 4.02 / 4, which rounds to 1, and is then held against 5.
        const int swings = static_cast<int>(std::lround((stay - 1) / 4));
        EXPECT_THAT(swings, testing::AnyOf(1, 2));
        EXPECT_NEAR(stay, 1 + 4 * swings, 0.05);
        EXPECT_EQ(CountSounds(player.TakeSounds(), "toys/creak"), swings);
        // The pivot must still be swung out to the front when the rider is let go.
        EXPECT_GT(DeltaAngle(0, pivot.Angle()), 20);
        UntilField(player, seats[0], "state", "Empty");
        player.Wait(3);
    }
}

TEST_F(ToyJourney, ThePianoPlaysTheTouchedKeysInTuneAndInOrderUpToItsLimit) {
    GoTo("Piano", 26.8f);
    FillSeats();
    // One key more than the piano takes: the tune below ends after four notes, and the last Key6
    // is not heard.
    for (const char* key : {"Key6", "Key1", "Key5", "Key1", "Key6"}) player.Tap(key);
    UntilField(player, seats[0], "state", "Empty");

    std::vector<std::string> tune;
    for (const StartedSound& sound : player.TakeSounds()) {
        // Loops and the sounds of other things in the room are no part of the tune.
        if (!sound.clip.starts_with("piano/") || sound.loop) continue;
        tune.push_back(sound.clip);
        EXPECT_EQ(sound.pitch, 1);
    }
    EXPECT_THAT(tune, testing::ElementsAre("piano/high_c", "piano/c", "piano/a", "piano/c"));
}

TEST_F(ToyJourney, TheTreadmillFlingsItsRunnerAtTheSixthTapAndForgetsIt) {
    GoTo("Treadmill", -45.6f);
    const auto loopsBefore = LoopsPlaying(player);
    FillSeats();
    for (int tap = 0; tap < 5; ++tap) player.Tap(riders[0]);
    // The counter stands at 1 before any tap, so five taps bring it to 6 and the next one flings
    // the runner.
    EXPECT_EQ(FieldOf(seats[0], "clickCounter"), "6");
    player.Tap(riders[0]);
    // Read without waiting: the seat is free at once, while the runner is still in the air.
    EXPECT_EQ(FieldOf(seats[0], "state"), "Empty");
    EXPECT_EQ(FieldOf(seats[0], "animal"), "null");
    EXPECT_EQ(LoopsPlaying(player), loopsBefore);

    // While it flies, a swipe on it still goes to the treadmill.
    player.Drag(riders[0], riders[0].Screen() + Vec2(0, 100), 0.1);
    UntilField(player, riders[0], "state", "Dizzy", 1);
    EXPECT_LT(riders[0].World().x, toyNode->Position().x - 2);
    UntilField(player, riders[0], "state", "Walking", 6);
}

TEST_F(ToyJourney, EachEndOfTheSeesawNamesItsSeesawItsPlaceAndTheBoxARiderIsDroppedOn) {
    GoTo("Seesaw", -33.3f, 2);
    const auto ends = player.Find("@SeesawSeat");
    ASSERT_EQ(ends.size(), seats.size());
    for (size_t index = 0; index < ends.size(); ++index) {
        SCOPED_TRACE(index);
        // The two components share a node and come in the same order, so the index of a seat is
        // also the index of its end.
        EXPECT_EQ(&*ends[index].node, &*seats[index].node);
        EXPECT_EQ(FieldOf(ends[index], "seesaw"), toyNode->FullPath());
        EXPECT_EQ(FieldOf(ends[index], "index"), std::to_string(index));
        EXPECT_EQ(FieldOf(ends[index], "myCollider"), seats[index].node->Find("Body")->FullPath());
    }
    // It takes its riders as before: a tap on an end still reaches the seesaw.
    FillSeats();
    player.Tap(seats[0]);
    EXPECT_EQ(FieldOf(riders[0], "state"), "InToy");
}

TEST_F(ToyJourney, EachTapQuickensTheTreadmillsRunnerAndKeepsItFacingAsItIs) {
    // A tap adds a quarter until 1.75 is reached at the fourth speed; after that the counter still
    // climbs but the pace stays.
    constexpr std::array<float, 6> PACES = {1, 1.25f, 1.5f, 1.75f, 1.75f, 1.75f};
    GoTo("Treadmill", -45.6f);
    FillSeats();
    auto& runner = riders[0].node->Require<BaseAnimalBehaviour>();
    EXPECT_TRUE(runner.skeletonAnimation->flipped) << "it is set running the belt's way";
    // Whichever way it has come to face since, the belt's speeds leave it so.
    runner.baseAnimList->actions->Turn(Direction::Left);
    for (size_t step = 0; step < PACES.size(); ++step) {
        SCOPED_TRACE(fmt::format("speed {}", step + 1));
        EXPECT_EQ(FieldOf(seats[0], "clickCounter"), std::to_string(step + 1));
        EXPECT_FLOAT_EQ(runner.baseAnimList->TrackMovement->timeScale, PACES[step]);
        EXPECT_FALSE(runner.skeletonAnimation->flipped);
        // No tap follows the last pace, as a sixth would fling the runner off.
        if (step + 1 < PACES.size()) player.Tap(riders[0]);
    }
}

TEST_F(ToyJourney, ATreadmillRunnerGetsOffAtTheEndOfARoundOfTheBeltRideAfterRide) {
    constexpr double ROUND_AT_SECOND_SPEED = 0.32;
    GoTo("Treadmill", -45.6f);
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(fmt::format("ride {}", ride));
        FillSeats();
        player.Tap(riders[0]);
        // On the second ride this also shows that the counter began at 1 again.
        EXPECT_EQ(FieldOf(seats[0], "clickCounter"), "2");
        const double stay = SecondsUntil(seats[0], "Removing");
        EXPECT_GE(stay, 5);
        // Once the 5 seconds are over the runner finishes the round it is in, which takes up to
        // 0.32 at this speed, and one frame may pass before it is seen.
        EXPECT_LE(stay, 5 + ROUND_AT_SECOND_SPEED + Player::FRAME);
        UntilField(player, riders[0], "state", "Walking");
        // Until it may use a treadmill again.
        player.Wait(3);
    }
}

TEST_F(ToyJourney, ThreeTapsBurstABubbleAndItsRiderFalls) {
    GoTo("BubbleMachine", 38.8f);
    FillSeats();
    UntilField(player, seats[0], "bubbleIsReady", "true");
    player.Wait(1);
    for (int tap = 0; tap < 3; ++tap) {
        // Looked at before each tap, so the first two are shown to leave the rider in its bubble
        // and the third to burst it.
        EXPECT_EQ(FieldOf(riders[0], "state"), "InToy");
        player.Tap(riders[0]);
    }
    EXPECT_EQ(FieldOf(riders[0], "state"), "MidAir");
    EXPECT_EQ(player.Count("Film"), 0);
    UntilField(player, riders[0], "state", "Walking", 3);
}

TEST_F(ToyJourney, ADroppedBallBouncesAndComesToRestAtItsOwnDepth) {
    // No adults, so that no creature can push the ball while it comes to rest.
    GoTo("Ball", -4, 0);
    const Vec3 start = toyNode->Position();
    Carry(player, *toyNode->Find("Pictures"), Vec2(400, 600));
    player.Wait(20);
    EXPECT_GT(CountSounds(player.TakeSounds(), "toys/ball"), 2);
    // Depth and height must return to where they were; how far the ball went sideways is left
    // open.
    EXPECT_NEAR(toyNode->Position().z, start.z, 0.2);
    EXPECT_NEAR(toyNode->Position().y, start.y, 0.1);
}

TEST_F(ToyJourney, ACreatureChasesTheBallForAWhileAfterThePlayerHasHadIt) {
    GoTo("Ball", -1);
    const auto& chaser = riders[0].node->Require<BaseAnimalBehaviour>();
    player.Tap(*toyNode->Find("Pictures"));
    EXPECT_TRUE(chaser.interestedInBall);
    // Read after the tap, so the distance below is what the ball covers from then on.
    const Vec3 start = toyNode->Position();
    player.Wait(5.1);
    EXPECT_GT(glm::distance(toyNode->Position(), start), 1);
    EXPECT_FALSE(chaser.interestedInBall);
}

TEST_F(ToyJourney, TheToyBoxRidesOnAWalkersHeadAndHopsOffAgain) {
    SavedGame saved;
    // Four walkers at 6, 9, 12 and 15. The box waits for one of them to come by, hence the long
    // patience below.
    for (int kind = 0; kind < 4; ++kind) saved.Adult(static_cast<UnicornTypes>(kind), 6 + 3 * kind, -1.5f);
    saved.Decorations(World::toyCount).WriteFor(player);
    EnterRoom(player);
    const Spot box = player.Until("@ToyBox");
    // Height above the floor at the box's own depth, so that a walker moving nearer or farther
    // does not change it.
    const auto height = [&] { return box.World().y - World::GetYFromZ(box.World().z); };

    UntilField(player, box, "ride", "Riding", 300);
    player.RunFrames();
    EXPECT_GT(height(), 1.8);
    EXPECT_NEAR(box.node->Angle(), 180, 1);

    UntilField(player, box, "ride", "None", 6);
    EXPECT_NEAR(height(), 0, 0.1);
    EXPECT_NEAR(DeltaAngle(box.node->Angle(), 0), 0, 1);
}

}  // namespace
