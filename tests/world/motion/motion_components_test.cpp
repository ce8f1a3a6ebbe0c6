/*
 * Checks components that move, place or remove nodes, and the one that remembers a collider it has
 * met. Most tests build a small scene, let frames pass and compare positions; several then change
 * something and run further frames to tell a lasting effect from one that happens once. The
 * collision tests share a walk through a trigger zone and onto a floor, so the kinds of detection
 * can be compared step by step.
 */
#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_rect.h"
#include "world/interface/game_interface.h"
#include "world/motion/collision_base.h"
#include "world/motion/destroy_timer.h"
#include "world/world.h"

namespace {

using MotionComponents = GameInterface;

constexpr float DEGREES = 0.017453292f;

TEST_F(MotionComponents, AMirrorRepeatsItsShareOfEachMoveAndNotWhereItsTargetBegan) {
    Node& pair = Make(R"({"children": [{"name": "Target", "position": [3, 1, 0]},
        {"name": "Mirror", "components": {"MirrorTargetMovement": {"target": "../Target", "weight": 0.5}}}]})");
    Node& target = pair.Child(0);
    Node& mirror = pair.Child(1);
    RunFrames();
    // The target began at (3, 1, 0), but the mirror takes over its moves and not its place, so
    // nothing has happened yet.
    EXPECT_EQ(mirror.Position(), Vec3(0));

    target.Translate({2, -4, 0});
    RunFrames();
    EXPECT_EQ(mirror.Position(), Vec3(1, -2, 0));
    target.Translate({-2, 0, 6});
    // Half of (-2, 0, 6) is added to (1, -2, 0). Running three frames shows that a move is counted
    // once and not again in each frame.
    RunFrames(3);
    EXPECT_EQ(mirror.Position(), Vec3(0, -2, 3));
}

TEST_F(MotionComponents, ANodeIsStoodOnTheFloorAtItsDepthOnce) {
    Node& node = Make(R"({"position": [1.5, 9, 2.7475], "components": {"PutObjectOnGround": {}}})");
    RunFrames();
    EXPECT_NEAR(glm::distance(node.Position(), Vec3(1.5f, 1, 2.7475f)), 0, 1e-5);
    // Once the node has been stood on the floor it is free: a later move is not corrected.
    node.SetPosition({0, 4, 0});
    RunFrames();
    EXPECT_EQ(node.Position(), Vec3(0, 4, 0));
}

TEST_F(MotionComponents, ALockedNodeStaysUprightHoweverItsParentTurns) {
    Node& parent = Make(R"({"children": [{"components": {"LockEulerAngles": {}}}]})");
    for (const float angle : {30.0f, 120.0f}) {
        parent.SetRotation(FromEuler(Vec3(0, 0, angle * DEGREES)));
        RunFrames();
        // Takes the world rotation, which includes the parent's turn, so the child has to cancel
        // 30 and then 120 degrees.
        const Vec3 right = parent.Child(0).Rotation() * Vec3(1, 0, 0);
        EXPECT_NEAR(glm::distance(right, Vec3(1, 0, 0)), 0, 1e-5) << angle;
    }
}

TEST_F(MotionComponents, APictureGoesOnceItHasLeftTheViewButNotBeforeItWasSeen) {
    const Ref<Node> inView = Make(R"({"components": {"SpriteRenderer": {"sprite": "ui/symbols/star"},
                                                      "DestroyIfInvisible": {}}})");
    const Ref<Node> outOfView = Make(R"({"position": [40, 0, 0], "components": {
        "SpriteRenderer": {"sprite": "ui/symbols/star"}, "DestroyIfInvisible": {}}})");
    RunFrames(3);
    EXPECT_TRUE(inView);
    // The far node has never been in view, and that alone keeps it alive. The other is destroyed
    // after the same place takes it out of sight.
    EXPECT_TRUE(outOfView);

    inView->SetPosition({40, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(inView);
    EXPECT_TRUE(outOfView);
}

TEST_F(MotionComponents, ATimerDestroysItsNodeOnlyOnceToldAndWhenItsTimeIsUp) {
    const Ref<Node> node = Make(R"({"components": {"DestroyTimer": {}}})");
    // The timer does nothing until it is told to, however long its node has existed.
    RunSeconds(2);
    ASSERT_TRUE(node);
    node->Require<DestroyTimer>().DestroyIn(0.5f);
    RunSeconds(0.45);
    EXPECT_TRUE(node);
    RunSeconds(0.1);
    EXPECT_FALSE(node);
}

TEST_F(MotionComponents, ARopeRunsBetweenItsEndsWhereverTheyGo) {
    Node& rope = Make(R"({"position": [5, 5, 0], "components": {"LineRenderer": {},
                          "AttachRope": {"point1": "A", "point2": "B"}},
                          "children": [{"name": "A", "position": [-1, 0, 0]}, {"name": "B", "position": [1, 2, 0]}]})");
    const auto& line = rope.Require<LineRenderer>();
    RunFrames();
    // The line's points are in world space: the rope stands at (5, 5, 0), so its end at (-1, 0, 0)
    // is drawn at (4, 5, 0).
    EXPECT_THAT(line.points, testing::ElementsAre(Vec3(4, 5, 0), Vec3(6, 7, 0)));
    rope.Child(1).SetPosition({0, 0, 1});
    RunFrames();
    EXPECT_THAT(line.points, testing::ElementsAre(Vec3(4, 5, 0), Vec3(0, 0, 1)));

    // A balloon that pops leaves its string where it last was.
    rope.Child(1).Destroy();
    RunFrames(3);
    EXPECT_THAT(line.points, testing::ElementsAre(Vec3(4, 5, 0), Vec3(0, 0, 1)));
}

/// A kinematic ball with a `CollisionBase` that is moved across a trigger zone and then rests on a floor.
class Collisions : public MotionComponents {
protected:
    // Starts at x -5, clear of the zone, which reaches from -1 to 1. The fields are pasted into
    // the JSON of the component, so a caller passes them without the outer braces.
    CollisionBase& Watcher(std::string_view fields) {
        Node& node = Make(fmt::format(R"({{"position": [-5, 0, 0], "components": {{"RigidBody2D": {{}},
            "CircleCollider2D": {{"radius": 0.5}}, "CollisionBase": {{{}}}}}}})",
                                      fields));
        return node.Require<CollisionBase>();
    }

    /// What the watcher holds after each step: in the zone, out of it again, and resting on the floor.
    std::vector<std::string> Walk(CollisionBase& watcher) {
        std::vector<std::string> held;
        // Notes an empty name while no collider is held.
        const auto note = [&] { held.push_back(watcher.activeCollider ? watcher.activeCollider->Owner().name : ""); };
        Node& node = watcher.Owner();
        // Kinematic while it is placed by hand, so gravity cannot pull it off between the steps.
        node.Require<RigidBody2D>().SetKinematic(true);
        node.SetPosition({0, 0, 0});
        RunSeconds(0.1);
        note();
        node.SetPosition({5, 0, 0});
        RunSeconds(0.1);
        note();
        node.Require<RigidBody2D>().SetKinematic(false);
        // Let go with its underside at 0.5. The floor's top is at 0, so the ball drops half a unit
        // and has come to rest when the second is over.
        node.SetPosition({10, 1, 0});
        RunSeconds(1);
        note();
        return held;
    }

    // Members are made after the base fixture's constructor, when the components are already
    // registered.
    Ref<Node> zone = Make(R"({"name": "Zone", "components": {"RigidBody2D": {"kinematic": true},
                                                             "BoxCollider2D": {"size": [2, 2], "trigger": true}}})");
    Ref<Node> floor = Make(R"({"name": "Floor", "position": [10, -0.05, 0],
                              "components": {"BoxCollider2D": {"size": [4, 0.1]}}})");
};

TEST_F(Collisions, EachKindOfDetectionTakesTheColliderOfItsOwnMoment) {
    struct Case {
        const char* detection;
        std::vector<std::string> held;
    };
    // Entry takes the zone on the way in and keeps it, even after leaving and landing on the
    // floor. Exit takes it on the way out. Stay ignores the trigger zone and takes the floor that
    // the ball rests on.
    for (const Case& c : {Case{"Entry", {"Zone", "Zone", "Zone"}}, Case{"Exit", {"", "Zone", "Zone"}},
                          Case{"Stay", {"", "", "Floor"}}}) {
        SCOPED_TRACE(c.detection);
        CollisionBase& watcher = Watcher(fmt::format(R"("detectionType": "{}")", c.detection));
        EXPECT_EQ(Walk(watcher), c.held);
        // Removed before the next case, whose ball would otherwise land where this one lies.
        watcher.Owner().Destroy();
        RunFrames();
    }
}

TEST_F(Collisions, OnlyTheSelectedAreTakenWhenSoAskedThoughASetterTakesAny) {
    CollisionBase& picky = Watcher(R"("detectionType": "Stay", "checkOnlySelected": true, "colliders": ["/Zone"])");
    // The floor is not among the selected, so resting on it leaves nothing held.
    // TrySetActiveCollider accepts the zone, which is selected, while SetCollider replaces it with
    // the floor without asking.
    EXPECT_EQ(Walk(picky), std::vector<std::string>({"", "", ""}));
    picky.TrySetActiveCollider(zone->Require<Collider2D>());
    EXPECT_EQ(picky.activeCollider->Owner().name, "Zone");
    picky.SetCollider(&floor->Require<Collider2D>());
    EXPECT_EQ(picky.activeCollider->Owner().name, "Floor");
}

TEST_F(MotionComponents, ARectangleReturnsToItsPlaceInTheFrameAfterEachShowing) {
    Node& node = Make(R"({"components": {"UiRect": {"at": [5, 5]}, "StayInPositionOnEnable": {"pos": [30, 40]}}})",
                      canvas.Get());
    UiRect& rect = node.Require<UiRect>();
    RunFrames();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(30, 40));

    rect.SetAnchoredPosition({-8, 2});
    RunFrames();
    // While the rectangle stays shown, it may be moved away and is not pulled back.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-8, 2));
    node.SetActive(false);
    node.SetActive(true);
    // Switching it on does not move it at once; the place is set in the next frame.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-8, 2));
    RunFrames();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(30, 40));
}

}  // namespace
