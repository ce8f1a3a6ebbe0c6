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
    ASSERT_EQ(scenes::ActiveName(), "Mountain");
    EXPECT_FALSE(Runner("gameOver").AsBool()) << "running alone never slams";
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
    player.Wait(0.5);
    player.Tap("640,360");
    // Build scene 0, the publisher's intro, which leads on to the room.
    player.UntilScene("MarrowfenIntro");
    EXPECT_EQ(player.Stats()["caught"], Value(0));
}
