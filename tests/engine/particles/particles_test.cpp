/*
 * Checks how many particles an effect makes, when it removes itself, and where its particles are
 * drawn. Effect builds a node from JSON fields, after which time is run forward and the count, the
 * life of the node or a screenshot is examined. The expected numbers follow from the fields and
 * the seconds run.
 */
#include "engine/core/rng.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "support/engine_test.h"

namespace {

class Particles : public EngineTest {
protected:
    Particles() { UsePackage("test-package"); }

    // The fields are set into the JSON after a comma, so they must be at least one member without
    // outer braces. Doubled braces are fmt's way of writing a single one.
    static ParticleSystem& Effect(std::string_view fields, Node* parent = nullptr) {
        const auto json =
            fmt::format(R"({{"components": {{"ParticleSystem": {{"sprites": ["test/dot"], {}}}}}}})", fields);
        return Make(json, parent).Require<ParticleSystem>();
    }
};

TEST_F(Particles, BurstsAndRatesGiveWhatTheySay) {
    const std::pair<const char*, int> cases[] = {
        {R"("burst": 7)", 7},
        {R"("rate": 10.5, "duration": 1)", 10},
        {R"("rate": 10, "loop": true)", 25},
        {R"("burst": 4, "loop": true, "duration": 1)", 12},
        {R"("rate": 10, "duration": 9, "delay": 2)", 5},
        {R"("burst": 50, "limit": 20)", 20},
        {R"("burst": 7, "autoplay": false)", 0},
    };
    // A life of 9 means that none dies within the 2.55 seconds. That time gives 25.5 particles at
    // a rate of 10, and 5.5 after a delay of 2, well clear of a whole number where frame rounding
    // could tip the count. The looping burst of 4 fires at 0, 1 and 2 seconds, making 12.
    for (const auto& [fields, count] : cases) {
        ParticleSystem& effect = Effect(fmt::format(R"("life": 9, {})", fields));
        RunSeconds(2.55);
        EXPECT_EQ(effect.Count(), count) << fields;
    }
}

TEST_F(Particles, AnEffectTidiesItselfAwayAfterItsLastParticleAndLeavesChanceAlone) {
    // The number that follows the seed is noted and the seed set again. If the effects drew from
    // the shared generator, the last check would get a later number.
    rng::Seed(1);
    const float expected = rng::Real(0, 1);
    rng::Seed(1);
    const Ref<ParticleSystem> effect = Effect(R"("burst": 3, "life": 0.5, "destroyWhenDone": true)");
    // The parent's own particles are gone after 0.5 seconds, but this looping child keeps it
    // alive. Stop at 2 seconds must reach the child as well; its last particles then live until
    // about 3, between the checks at 2.9 and 3.1.
    Effect(R"("rate": 30, "loop": true, "life": 1)", &effect->Owner());
    RunSeconds(2);
    effect->Stop();
    RunSeconds(0.9);
    EXPECT_TRUE(effect);
    RunSeconds(0.2);
    EXPECT_FALSE(effect);
    EXPECT_EQ(rng::Real(0, 1), expected);
}

TEST_F(Particles, TheyFlyFromWhereTheEffectWasPutAndStayBehindUnlessLocal) {
    screen::Resize(400, 400);
    Make(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 2, "background": "#000"}}})");
    for (const bool worldSpace : {true, false}) {
        Node& node = Effect(fmt::format(R"("burst": 1, "direction": 90, "speed": 1, "life": 9, "colors": ["#f00"],
                                           "worldSpace": {})",
                                        worldSpace))
                         .Owner();
        // Moved before the first frame, so the burst must start from here and not from where the
        // node was made.
        node.SetPosition({-1, 0, 0});
        RunSeconds(1);
        node.SetPosition({1, 0, 0});
        const Image picture = render::Screenshot();
        // The view is 4 units over 400 pixels, so x = -1 is column 100 and x = 1 is column 300. A
        // particle in world space stays at the first while a local one follows its node to the
        // second; both have flown one unit, to row 300.
        EXPECT_EQ(picture.At(worldSpace ? 100 : 300, 300), (Pixel{255, 0, 0, 255}));
        EXPECT_EQ(picture.At(worldSpace ? 300 : 100, 300), (Pixel{0, 0, 0, 255}));
        // Otherwise this particle would also show in the next picture.
        node.Destroy();
    }
}

}  // namespace
