#include "engine/physics/2d/physics_2d.h"
#include "engine/scene/scenes.h"
#include "journeys/journey.h"
#include "minigames/mountain/mountain_generator.h"
#include "playtest/steps.h"

namespace {

class MountainJourney : public Journey {
protected:
    void Open() {
        player.setup.scene = "Mountain";
        player.Until("@MountainGenerator");
    }

    Value Runner(std::string_view field) { return player.Field("@PlayerController", field); }
};

}  // namespace

TEST_F(MountainJourney, TheRunnerRunsOnOverNewHillsideAndASlamEndsTheRun) {
    Open();
    // Until the world has shifted twice under the runner, which leaps from the crests but always has the slope
    // below it: a runner that had fallen through would find none under its feet.
    const int chunk = 51;
    player.Wait(2);
    player.Until(
        "two shifts",
        [&] {
            const Vec2 feet = Vec2(player.Until("/Runner").World());
            EXPECT_FALSE(physics2d::RaycastAll(feet + Vec2(0, 0.5f), {0, -1}, 12, LayerMask::Only("Ground")).empty())
                << "ground under " << feet.x;
            return player.Field("@MountainGenerator", "score").AsInt() >= 2 * chunk;
        },
        120);
    ASSERT_EQ(scenes::ActiveName(), "Mountain");
    EXPECT_FALSE(Runner("gameOver").AsBool()) << "running alone never slams";
    std::vector<StartedSound> heard = player.TakeSounds();
    EXPECT_GT(CountSounds(heard, "bubbles/pop"), 0) << "bubbles burst as the runner passes";
    // Jump from the slope and dive back into it, again and again.
    for (int leap = 0; leap < 40 && !Runner("gameOver").AsBool(); ++leap) {
        player.Press("640,360");
        player.Wait(0.3);
        player.Release();
        player.Wait(0.7);
        if (Runner("gameOver").AsBool()) break;
        player.Press("640,360");
        player.Wait(1.2);
        player.Release();
        player.Wait(0.5);
    }
    ASSERT_TRUE(Runner("gameOver").AsBool());
    std::ranges::copy(player.TakeSounds(), std::back_inserter(heard));
    // Off the crests and from the leaps, it jumps and lands, and at the end it slams, once.
    EXPECT_GT(CountSounds(heard, "creatures/jump"), 0);
    EXPECT_GT(CountSounds(heard, "creatures/landing"), 0);
    EXPECT_EQ(CountSounds(heard, "creatures/ouch"), 1);
    player.Wait(1);
    EXPECT_EQ(player.Field("@RunnerLook", "pose").AsText(), "Dizzy");
    // The runner sits where it fell, in view, with a hand that shows that a tap goes on.
    EXPECT_EQ(player.Count("TapHint"), 1);
    EXPECT_TRUE(player.Until("/Body").IsOnScreen());
    player.Tap("640,360");
    // Build scene 0, the publisher's intro, which leads on to the room.
    player.UntilScene("MarrowfenIntro");
    EXPECT_EQ(player.Stats()["caught"], Value(0));
}

TEST_F(MountainJourney, TheHillsRollUpAndDownWithinTheirBandAndTheirAngles) {
    Open();
    const auto limits = [&](std::string_view name) {
        const Value pair = player.Field("@MountainGenerator", name);
        return Vec2(pair.AsList().at(0).AsFloat(), pair.AsList().at(1).AsFloat());
    };
    const Vec2 heights = limits("heightLimit");
    const Vec2 angles = limits("angleLimit");
    const float step = player.Field("@MountainGenerator", "turnSpeed").AsFloat();
    const int slots = player.Field("@MountainGenerator", "chunkCount").AsInt();
    // Its chunks are made when it starts.
    player.Wait(0.5);
    // Once out of its band, the slope bends back at its turning speed, so it overshoots a little.
    const float overshoot = 3;
    float lowest = heights.y;
    float highest = heights.x;
    player.Until(
        "eight shifts",
        [&] {
            const MountainGenerator& generator = *MountainGenerator::instance;
            for (int slot = 0; slot < slots; ++slot) {
                const std::vector<Vec2>& line = generator.Line(slot);
                for (size_t i = 1; i < line.size(); ++i) {
                    const Vec2 along = line[i] - line[i - 1];
                    const float angle = glm::degrees(std::atan2(-along.x, along.y));
                    EXPECT_GE(angle, angles.x - step - 0.01f);
                    EXPECT_LE(angle, angles.y + step + 0.01f);
                    EXPECT_GT(line[i].y, heights.x - overshoot);
                    EXPECT_LT(line[i].y, heights.y + overshoot);
                    lowest = std::min(lowest, line[i].y);
                    highest = std::max(highest, line[i].y);
                }
            }
            return generator.Score() >= 8 * 51 || ::testing::Test::HasFailure();
        },
        240);
    // It rolls: both edges of the band are reached, not one slope climbing or sinking for ever.
    EXPECT_LT(lowest, heights.x + 1);
    EXPECT_GT(highest, heights.y - 1);
}
