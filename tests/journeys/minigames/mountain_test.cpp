#include "engine/physics/2d/physics_2d.h"
#include "engine/scene/scenes.h"
#include "journeys/journey.h"
#include "journeys/steps.h"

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
    // Until the world has shifted twice under the runner, which stays on the hillside all the while.
    const int chunk = 51;
    player.Wait(2);
    player.Until(
        "two shifts",
        [&] {
            const Vec2 feet = Vec2(player.Until("/Runner").World());
            EXPECT_FALSE(physics2d::AllInCircle(feet, 1.5f, LayerMask::Only("Ground")).empty())
                << "ground at " << feet.x;
            return player.Field("@MountainGenerator", "score").AsInt() >= 2 * chunk;
        },
        120);
    EXPECT_FALSE(Runner("gameOver").AsBool()) << "running alone never slams";
    // Jump from the slope and dive back into it, again and again.
    for (int leap = 0; leap < 40 && !Runner("gameOver").AsBool(); ++leap) {
        player.Press("640,360");
        player.Wait(0.3);
        player.Release();
        player.Wait(0.7);
        player.Press("640,360");
        player.Wait(1.2);
        player.Release();
        player.Wait(0.5);
    }
    ASSERT_TRUE(Runner("gameOver").AsBool());
    player.TakeLog();
    player.Wait(0.5);
    player.Tap("640,360");
    player.Wait(1);
    EXPECT_EQ(scenes::ActiveName(), "Mountain") << "the intro is not built in, and the game carries on";
    EXPECT_EQ(player.Stats()["caught"], Value(0));
    const auto log = player.TakeLog();
    EXPECT_TRUE(std::ranges::any_of(log, [](const LogEntry& entry) {
        return entry.level == LogLevel::Error && entry.text == "There is no scene \"0\"";
    }));
}
