/*
 * Builds a small creature from inline JSON and checks what it falls back on. A kind whose skin the
 * rig lacks gets a small skin and one logged error, and an animation request outside the special
 * lists gets the idle. Both tests make the creature through MakeUnicorn and call Init before they
 * ask it for anything.
 */
#include "minigames/prototypes/jumping_unicorn.h"

#include "creatures/animal_data.h"
#include "engine/rig/rig.h"
#include "register_game.h"
#include "support/engine_test.h"

namespace {

class PrototypeCreature : public EngineTest {
protected:
    PrototypeCreature() {
        // The JSON in MakeUnicorn names its components by text, so the game's types are registered
        // before a node is made from it.
        RegisterGame();
        UsePackage("package");
    }

    JumpingUnicorn& MakeUnicorn() {
        // The rig sits on the child that "skeletonAnimation" names. Each list holds a single clip
        // with its own name, so the name that comes back tells which list was used.
        Node& node = Make(R"({"components": {
            "JumpingUnicorn": {"skeletonAnimation": "Figure", "animList": "."},
            "UnicornDancingAnimationList": {"BodyIdleRefs": [{"asset": "idle"}], "BodySquatRefs": [{"asset": "squat"}],
                                            "BodyInTheAirRefs": [{"asset": "inTheAir"}],
                                            "BodyDanceRefs": [{"asset": "danceBop"}]}},
            "children": [{"name": "Figure", "components": {"Rig": {"data": "creatures/small"}}}]})");
        return node.Require<JumpingUnicorn>();
    }
};

}  // namespace

TEST_F(PrototypeCreature, WearsItsKindOrTheFirstSmallKindWhenTheRigHasNoSuchSkin) {
    JumpingUnicorn& unicorn = MakeUnicorn();
    unicorn.Init(static_cast<int>(UnicornTypes::SmallStary), 1);
    EXPECT_EQ(unicorn.Skeleton().Skin(), "smallstary");
    EXPECT_TRUE(Logged(LogLevel::Error).empty());

    // A tall kind, which the small figure does not wear.
    unicorn.Init(static_cast<int>(UnicornTypes::TallRainbow), 1);
    EXPECT_EQ(unicorn.Skeleton().Skin(), "smallblue");
    // The log was still empty after the first Init, so this one error belongs to the second.
    EXPECT_EQ(Logged(LogLevel::Error).size(), 1u);
}

TEST_F(PrototypeCreature, AnyOtherRequestIsAnIdle) {
    JumpingUnicorn& unicorn = MakeUnicorn();
    unicorn.Init(0, 1);
    EXPECT_EQ(unicorn.GetAnimation(Animations::Dance, 0).referenceAnimation.name, "danceBop");
    EXPECT_EQ(unicorn.GetAnimation(Animations::Walk, 0).referenceAnimation.name, "idle");
    // The idle list has one entry, and a second argument of 5 still brings back that entry.
    EXPECT_EQ(unicorn.GetAnimation(Animations::Eat, 5).referenceAnimation.name, "idle");
}
