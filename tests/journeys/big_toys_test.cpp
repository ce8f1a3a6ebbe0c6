/*
 * Carries riders to the big toys of the room and checks how each toy holds, moves and releases
 * them. GoTo opens the room at one toy, and Carry or FillSeats puts the riders on its seats. The
 * tests then follow the `state` fields of seats and riders, and measure heights, angles and sounds
 * over game time. Taps and swipes show what a child can change during a ride and what must stay as
 * it was.
 */
#include "creatures/toys/ball_pit/ball_pit_ball.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "journeys/toy_journey.h"
#include "world/world.h"

namespace {

class BigToys : public ToyJourney {
protected:
    // A quick drag of 100 pixels, which takes a rider off its seat before the ride is over.
    void Swipe(const Spot& rider) { player.Drag(rider, rider.Screen() + Vec2(0, 100), 0.1); }

    /// The most that `measure` reads in any frame of the next seconds.
    float MostOver(double seconds, const std::function<float()>& measure) {
        float most = measure();
        for (const double end = frame::Time() + seconds; frame::Time() < end; player.RunFrames()) {
            most = std::max(most, measure());
        }
        return most;
    }

    float BeachMusicVolume() {
        return player.Until("MainGameMusic").node->Find("Beach")->Require<AudioSource>().volume;
    }
};

TEST_F(BigToys, ALoneRiderWaitsOnTheSeesawsLowEndButLeavesItsHighEnd) {
    GoTo("Seesaw", -33.3f);
    const Node& plank = *toyNode->Find("Pivot");
    Carry(player, riders[0], *seats[0].node->Find("Body"));
    UntilField(player, seats[0], "state", "Equipped", 3);
    // Seat 0 gives up a lone rider after 5 seconds, while seat 1 below still has its rider after
    // 15.
    EXPECT_NEAR(SecondsUntil(seats[0], "Removing"), 5, 0.1);
    UntilField(player, seats[0], "state", "Empty");

    Carry(player, riders[0], *seats[1].node->Find("Body"));
    player.Wait(15);
    EXPECT_EQ(FieldOf(seats[1], "state"), "Equipped");
    // DeltaAngle brings an angle such as 345 to -15, so the check does not depend on how the turn
    // is stored.
    EXPECT_NEAR(DeltaAngle(0, plank.Angle()), -15, 0.01);
    Swipe(riders[0]);
    UntilField(player, riders[0], "state", "Walking", 3);
}

TEST_F(BigToys, TheSeesawThrowsItsRidersInTurnAndATapMakesOneSomersault) {
    GoTo("Seesaw", -33.3f, 2);
    FillSeats();
    player.Tap(riders[0]);
    const Spot seesaw = player.Until("@ToySeesaw");
    // The size of the turn away from upright, from 0 to 180. More than 160 means that the rider
    // was upside down.
    const auto turn = [&](int rider) { return std::abs(DeltaAngle(0, riders[rider].node->Angle())); };

    UntilField(player, seesaw, "phase", "Throwing", 1);
    // The tap on rider 0 was made before the first throw, which sends up rider 1, so it is rider 1
    // that turns over. The second throw lifts rider 0 without a turn, as one tap pays for one
    // somersault only.
    EXPECT_GT(MostOver(1.1, [&] { return turn(1); }), 160);
    EXPECT_NEAR(turn(1), 0, 0.01);

    UntilField(player, seesaw, "phase", "Throwing", 1);
    const float saddle = riders[0].World().y;
    player.Wait(0.5);
    EXPECT_GT(riders[0].World().y, saddle + 1);
    EXPECT_NEAR(turn(0), 0, 0.01);
}

TEST_F(BigToys, TapsKeepARallyGoingAndOneLeaverEndsIt) {
    GoTo("VolleyBall", 33.3f, 2);
    const Node& ball = *toyNode->Find("Ball");
    const float restingHeight = ball.Position().y;
    FillSeats();
    for (int tap = 0; tap < 4; ++tap) {
        player.Wait(4);
        player.Tap("Net");
    }
    UntilField(player, player.Until("@ToyVolleyBall"), "jumpCounter", "1", 1);
    Swipe(riders[0]);
    // When one player leaves, the other seat must let go at once and not wait for a game that
    // cannot go on.
    EXPECT_EQ(FieldOf(seats[1], "state"), "Removing");
    UntilField(player, seats[1], "state", "Empty", 3);
    player.Wait(1);
    EXPECT_NEAR(ball.Position().y, restingHeight, 0.001);

    // The next game is a whole one, served from where the ball fell.
    const float serverX = ball.Position().x;
    FillSeats();
    // Drops the sounds made so far, so that the count of 8 below covers the new game only.
    player.TakeSounds();
    player.Wait(0.3);
    EXPECT_NEAR(ball.Position().x, serverX, 1.5);
    UntilField(player, seats[0], "state", "Removing");
    EXPECT_EQ(CountSounds(player.TakeSounds(), "toys/ball"), 8);
}

TEST_F(BigToys, TheFerrisWheelTurnsOnlyWhenFullAndGivesOneExtraTurn) {
    GoTo("FerrisWheel", 52, 2);
    const float fullVolume = BeachMusicVolume();
    const auto height = [&] { return riders[0].World().y; };
    Carry(player, riders[0], *seats[0].node->Find("Body"));
    UntilField(player, seats[0], "state", "Equipped", 3);
    const float boardingHeight = height();
    // One rider is not enough: the seat rises by no more than 0.1 in 3 seconds, and the music
    // keeps its volume.
    EXPECT_NEAR(MostOver(3, height), boardingHeight, 0.1);
    EXPECT_EQ(BeachMusicVolume(), fullVolume);

    Carry(player, riders[1], *seats[1].node->Find("Body"));
    UntilField(player, seats[1], "state", "Equipped", 3);
    const double start = frame::Time();
    EXPECT_LT(BeachMusicVolume(), fullVolume);
    // Two taps are made but one extra turn is given. The rider climbs again after 12 seconds, and
    // the whole ride ends 24 seconds after the second rider sat down.
    for (int tap = 0; tap < 2; ++tap) player.Tap("Hub");
    player.Wait(12);
    EXPECT_GT(MostOver(4, height), boardingHeight + 1);

    UntilField(player, seats[0], "state", "Removing");
    EXPECT_NEAR(frame::Time() - start, 24, 0.1);
    EXPECT_EQ(FieldOf(seats[1], "state"), "Removing");
    EXPECT_EQ(BeachMusicVolume(), fullVolume);
}

TEST_F(BigToys, AWaderHopsByItselfJumpsHigherForATapAndLeavesAtTheFront) {
    GoTo("BallPit", 20.8f);
    FillSeats();
    EXPECT_EQ(player.Count("/Decorations/BallPit/Body/Cover"), 0);
    // Measured once the rider is in the pit, so the hop heights below are relative to where it
    // stands there.
    const float floor = riders[0].World().y;
    const auto height = [&] { return riders[0].World().y - floor; };
    EXPECT_NEAR(MostOver(3.6, height), 0.85, 0.1);
    for (int tap = 0; tap < 3; ++tap) {
        player.Tap(riders[0]);
        // Each tap gives a jump of about 1.3 against 0.85 for a hop of its own, and the next tap
        // comes after that jump has been measured.
        EXPECT_NEAR(MostOver(2.5, height), 1.3, 0.1);
    }
    UntilField(player, seats[0], "state", "Removed");
    EXPECT_LT(glm::distance(riders[0].World(), toyNode->Find("Landing")->Position()), 0.1);
}

TEST_F(BigToys, BallsThatGetOutComeBackAndAllComeToRest) {
    GoTo("BallPit", 20.8f);
    FillSeats();
    const std::vector<Spot> balls = player.Find("@BallPitBall");
    // One from each of the two pits.
    for (const Spot& stray : {balls.front(), balls.back()}) stray.node->Translate({-8, 1, 0});
    UntilField(player, seats[0], "state", "Empty");
    player.Wait(15);
    for (const Spot& spot : balls) {
        const auto& ball = spot.node->Require<BallPitBall>();
        // Each ball is measured from its own pit, so a stray that settled in the other pit would
        // not pass.
        EXPECT_LT(glm::distance(spot.World(), ball.pit->Position()), 2.2);
        EXPECT_TRUE(ball.rb->IsAsleep());
    }
}

TEST_F(BigToys, ASwipeHalfWayDownTheSlideLeavesTheNextRideWhole) {
    GoTo("BallPitSlide", 45);
    FillSeats();
    player.Wait(0.7);
    Swipe(riders[0]);
    UntilField(player, seats[0], "state", "Empty", 3);

    FillSeats();
    // The second ride has to start at the top again, although the first was broken off after 0.7
    // seconds.
    EXPECT_GT(riders[0].World().y, toyNode->Position().y + 1.8);
    player.Wait(1.3);
    // After 1.3 seconds the rider is still on the slide. Anything left over from the first ride
    // could have put it in the pit too soon.
    EXPECT_EQ(FieldOf(seats[0], "inBallPit"), "false");
    player.Wait(0.2);
    EXPECT_NEAR(riders[0].World().x, toyNode->Position().x, 0.2);
}

TEST_F(BigToys, TheSlingshotIgnoresTapsWhileItIsLoadedAndKeepsItsRiderUntilTheShot) {
    GoTo("Slingshot", -51);
    const auto loopsBefore = LoopsPlaying(player);
    Carry(player, riders[0], "Grip");
    for (int tap = 0; tap < 3; ++tap) player.Tap("Grip");
    player.Wait(12);
    EXPECT_EQ(FieldOf(seats[0], "state"), "Equipped");
    // Tapping the loaded grip must leave no looping sound running.
    EXPECT_EQ(LoopsPlaying(player), loopsBefore);

    const Node& cup = *toyNode->Find("Body/Cup");
    // Copied now, because the cup moves with the pull and has to be back here after the shot.
    const Vec3 rest = cup.Position();
    player.Drag(riders[0], Vec2(250, 250), 0.2);
    player.Wait(1.2);
    EXPECT_GT(riders[0].World().x, rest.x + 4);
    EXPECT_LT(glm::distance(cup.Position(), rest), 0.01);
}

TEST_F(BigToys, NoShotFromTheSlingshotLeavesTheRoom) {
    GoTo("Slingshot", -51);
    // The room's left width is a positive number, so the left wall lies at its negative.
    const float wall = -World::instance->roomWidthLeft;
    // At the ceiling, and then at the wall.
    for (const Vec2& pull : {Vec2(540, 5), Vec2(1270, 450)}) {
        SCOPED_TRACE(fmt::format("pulled to {}, {}", pull.x, pull.y));
        FillSeats();
        player.Drag("Grip", pull, 0.2);
        player.Until(
            "the landing",
            [&] {
                EXPECT_GT(riders[0].World().x, wall);
                EXPECT_LT(riders[0].World().y, 12);
                // The limits are checked each time the condition is asked, all through the flight.
                // A failure also ends the wait, so that one breach is not reported over and over
                // until the time runs out.
                return HasFailure() || FieldOf(riders[0], "state") != "MidAir";
            },
            6);
    }
}

}  // namespace
