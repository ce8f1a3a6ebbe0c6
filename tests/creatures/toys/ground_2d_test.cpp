#include "creatures/toys/ground_2d.h"
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/toy_base.h"
#include "engine/physics/2d/box_collider_2d.h"
#include "engine/physics/2d/circle_collider_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "engine/physics/3d/rigid_body.h"
#include "engine/physics/3d/sphere_collider.h"
#include "support/engine_test.h"
#include "world/world.h"

/// A creature that does nothing by itself, so that only the ground acts on it.
class StillAnimal : public BaseAnimalBehaviour {
public:
    std::shared_ptr<RigEntry> PlayAnimation(Animations, bool, Direction, bool, bool) override { return nullptr; }

private:
    void OnFrame() override {}
    void OnPhysicsStep() override {}
};

/// A toy that only counts the ends of its stays.
class CountingToy : public ToyBase {
public:
    void BeginRemove() override { ++removals; }

    int removals = 0;

private:
    void OnFrame() override {}
};

namespace {

class Ground : public EngineTest {
protected:
    Ground() {
        Node& ground = Node::Create("Ground");
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider2D>().size = {40, 1};
        ground.Add<Ground2D>();
        toy = Node::Create("Toy").Add<CountingToy>();
    }

    /// A creature that falls onto the ground from above it, at that depth.
    StillAnimal& Falling(float x, float z) {
        Node& node = Node::Create("Creature");
        // It wakes once it has the parts that its set-up reaches for.
        node.SetActive(false);
        node.SetPosition({x, 2, z});
        node.Add<RigidBody>().SetKinematic(true);
        node.Add<CircleCollider2D>().radius = 0.5f;
        node.Add<RigidBody2D>();
        auto& animal = node.Add<StillAnimal>();
        animal.sphereCollider = node.Add<SphereCollider>();
        node.SetActive(true);
        return animal;
    }

    Ref<CountingToy> toy;
};

TEST_F(Ground, ACreatureThatComesDownInItsToyLeavesItBesideWhereItLanded) {
    StillAnimal& animal = Falling(3, 5.495f);
    animal.activeToy = toy.Get();
    toy->animal = &animal;
    RunSeconds(1.5);
    ASSERT_EQ(toy->removals, 1);
    const Vec3 landed = animal.Owner().Position();
    EXPECT_NEAR(landed.y, 0.5, 0.05) << "it rests on the ground";
    EXPECT_NEAR(glm::distance(toy->beginPos, Vec3(landed.x + 0.25f, 2, 5.495f)), 0, 1e-4);
}

TEST_F(Ground, WhatIsNotACreatureInItsToyIsLeftAlone) {
    StillAnimal& rider = Falling(30, 0);
    struct Case {
        const char* what;
        bool wasInToy;
        Ref<StillAnimal> inToyNow;
    };
    // A creature remembers its last toy after it has left it; the one riding it now rides on.
    for (const Case& c : {Case{"a creature whose last toy is empty", true, nullptr},
                          Case{"a creature whose last toy another rides", true, &rider},
                          Case{"a creature that never was in a toy", false, nullptr}}) {
        SCOPED_TRACE(c.what);
        StillAnimal& animal = Falling(0, 0);
        if (c.wasInToy) animal.activeToy = toy.Get();
        toy->animal = c.inToyNow;
        RunSeconds(1.5);
        EXPECT_EQ(toy->removals, 0);
        EXPECT_EQ(toy->beginPos, Vec3(0));
        animal.Owner().Destroy();
    }
    Node& ball = Node::Create("Ball");
    ball.SetPosition({0, 2, 0});
    ball.Add<CircleCollider2D>();
    ball.Add<RigidBody2D>();
    RunSeconds(1.5);
    EXPECT_EQ(toy->removals, 0);
}

}  // namespace
