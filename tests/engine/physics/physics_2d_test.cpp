/*
 * Tests the 2D physics through nodes built from JSON: point, ray and area queries, contacts,
 * triggers, teleports and fast bodies. Ball and Floor make the usual scene, often at different
 * depths to show that z plays no part in collisions. Witness2D is added to a node and records what
 * its collider is told, so both sides of a touch can be compared. Queries are asked straight after
 * a change, while anything that moves needs RunSeconds first.
 */
#include "engine/physics/2d/physics_2d.h"

#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each kind of touch as it follows another.
class Witness2D : public Component, public IContactListener2D, public ITriggerListener2D {
public:
    // The normal is kept from the beginning of a contact only; later steps do not change it.
    void OnContactBegin2D(const Contact2D& contact) override {
        normal = contact.normal;
        Note("begin");
    }
    void OnContactStay2D(const Contact2D&) override { Note("stay"); }
    void OnContactEnd2D(const Contact2D&) override { Note("end"); }
    void OnTriggerBegin2D(Collider2D&) override { Note("enter"); }
    void OnTriggerEnd2D(Collider2D&) override { Note("leave"); }

    std::vector<std::string> notes;
    Vec2 normal{0};

private:
    // A touch reports "stay" again and again, so a note equal to the last is dropped. Only the
    // order of kinds is left, whatever the number of steps.
    void Note(const std::string& note) {
        if (notes.empty() || notes.back() != note) notes.push_back(note);
    }
};

std::vector<std::string> NamesOf(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Collider2D* collider : colliders) names.push_back(collider->Owner().name);
    return names;
}

class Physics2D : public EngineTest {
protected:
    // The two texts are JSON members without braces, and empty ones leave the defaults. The
    // position is set after the node is made, so it is itself a write from outside.
    static Node& Ball(Vec3 position, std::string_view body = "", std::string_view collider = "") {
        Node& node = Make(
            fmt::format(R"({{"components": {{"RigidBody2D": {{{}}}, "CircleCollider2D": {{{}}}}}}})", body, collider));
        node.SetPosition(position);
        return node;
    }

    // The box is 0.1 thick around y = -0.05, so its top lies at 0 and a ball of radius 0.5 rests
    // at y 0.5.
    static Node& Floor() {
        return Make(R"({"position": [0, -0.05, 7], "components": {"BoxCollider2D": {"size": [20, 0.1]}}})");
    }
};

TEST_F(Physics2D, QueriesIgnoreDepthAnswerNearestFirstAndSeeChangesAtOnce) {
    Node& far = Make(R"({"name": "Far", "position": [0, 0, 50], "components": {"BoxCollider2D": {}}})");
    Node& near = Make(R"({"name": "Near", "position": [0, 0, -50], "components": {"CircleCollider2D": {}}})");
    // Both cover this point, and the one with the lower z comes first.
    EXPECT_THAT(NamesOf(physics2d::AllAt({0.1f, 0})), ElementsAre("Near", "Far"));
    // The corner is about 0.64 from the centre: outside the circle of radius 0.5 but within the
    // box, which reaches 0.5 each way.
    EXPECT_THAT(NamesOf(physics2d::AllAt({0.45f, 0.45f})), ElementsAre("Far"));

    near.SetPosition({3, 0, -50});
    // No frame runs between the move and the query. The circle reaches x = 2.6 and Near now begins
    // at 2.5, while Far ends at 0.5.
    EXPECT_THAT(NamesOf(physics2d::AllInCircle({2, 0}, 0.6f)), ElementsAre("Near"));
    const std::vector<RayHit2D> hits = physics2d::RaycastAll({-2, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    // From x = -2 the box begins at -0.5 and the circle at 2.5, hence 1.5 and 4.5.
    EXPECT_NEAR(hits[0].distance, 1.5, 1e-3);
    EXPECT_NEAR(hits[1].distance, 4.5, 1e-3);

    near.Get<Collider2D>()->SetEnabled(false);
    // A negative scale mirrors but keeps its size, so the box now spans -4 to 4 and covers x = 3,
    // where the disabled Near no longer answers. At a scale of 0 there is nothing left to find.
    far.SetLocalScale({-8, 1, 1});
    EXPECT_THAT(NamesOf(physics2d::AllAt({3, 0})), ElementsAre("Far"));
    far.SetLocalScale(0);
    EXPECT_THAT(physics2d::AllInBox({0, 0}, {9, 9}), IsEmpty());
}

TEST_F(Physics2D, AnOutlineFollowsItsPictureIntoTheHollows) {
    UsePackage("test-package");
    Make(R"({"components": {"SpriteRenderer": {"sprite": "test/cup"}, "PolygonCollider2D": {}}})");
    EXPECT_TRUE(physics2d::At({-0.8f, 0.8f}));
    EXPECT_TRUE(physics2d::At({0, -0.8f}));
    // The hollow lies between points that are solid, so a convex hull around the picture would
    // fail here.
    EXPECT_FALSE(physics2d::At({0, 0.5f}));

    Node& ball = Ball({0, 3, 0}, "", R"("radius": 0.3)");
    RunSeconds(2);
    // With a radius of 0.3 the ball rests on the inner bottom at about y = -0.5. Stopped by a lid
    // across the rim, it would lie higher.
    EXPECT_NEAR(ball.Position().y, -0.2, 0.06);
}

TEST_F(Physics2D, BothSidesHearOfAContactForAsLongAsItLasts) {
    Witness2D& ofFloor = Floor().Add<Witness2D>();
    Node& ball = Ball({0, 2, -3});
    Witness2D& ofBall = ball.Add<Witness2D>();
    RunSeconds(3);
    // The floor is at z 7 and the ball at -3; they meet all the same, and the ball keeps its own
    // depth.
    EXPECT_NEAR(glm::distance(ball.Position(), Vec3(0, 0.5f, -3)), 0, 0.02);
    ball.Get<RigidBody2D>()->AddImpulse({0, 5});
    RunSeconds(0.2);
    EXPECT_THAT(ofBall.notes, ElementsAre("begin", "stay", "end"));
    EXPECT_EQ(ofFloor.notes, ofBall.notes);
    // Each side gets the normal that points towards itself: up for the ball, down for the floor.
    EXPECT_NEAR(ofBall.normal.y, 1, 1e-3);
    EXPECT_NEAR(ofFloor.normal.y, -1, 1e-3);
}

TEST_F(Physics2D, ATeleportKeepsTheSpeedThatOneStepOfForceGave) {
    Node& ball = Ball({0, 0, 0}, R"("gravityScale": 0, "mass": 2)");
    RigidBody2D& body = ball.Require<RigidBody2D>();
    // The force acts for one step of 0.02 seconds: 100 / 2 * 0.02 = 1 unit a second. Were it kept,
    // the half second alone would bring the speed to 25.
    body.AddForce({100, 0});
    RunSeconds(0.5);
    ball.SetPosition({10, 10, 0});
    RunSeconds(1);
    // The ball has gone one unit on from where it was put, so the teleport neither stopped it nor
    // counted as movement.
    EXPECT_NEAR(glm::distance(ball.Position(), Vec3(11, 10, 0)), 0, 0.03);
    body.SetKinematic(true);
    ball.SetPosition({0, 0, 0});
    RunSeconds(0.1);
    EXPECT_EQ(body.Velocity(), Vec2(0));
    EXPECT_EQ(ball.Position(), Vec3(0));
}

TEST_F(Physics2D, TriggersFireBetweenKinematicBodies) {
    Witness2D& ofZone = Ball({0, 0, 0}, R"("kinematic": true)", R"("trigger": true)").Add<Witness2D>();
    Node& visitor = Ball({5, 0, 9}, R"("kinematic": true)");
    Witness2D& ofVisitor = visitor.Add<Witness2D>();
    // Two radii of 0.5 touch up to a distance of 1, so 0.9 overlaps and 1.1 does not. The depths
    // of 0 and 9 do not matter.
    for (const float x : {0.9f, 1.1f}) {
        visitor.SetPosition({x, 0, 9});
        RunSeconds(0.1);
    }
    EXPECT_THAT(ofZone.notes, ElementsAre("enter", "leave"));
    EXPECT_EQ(ofVisitor.notes, ofZone.notes);
}

TEST_F(Physics2D, AFloorStopsAFastBallButNeverOneThatIgnoresIt) {
    Node& floor = Floor();
    Node& fast = Ball({-5, 9, 0});
    // At this speed a step of 0.02 seconds covers 1.8 units, far more than the floor's thickness
    // of 0.1, so checking only the end of each step could miss it.
    fast.Get<RigidBody2D>()->SetVelocity({0, -90});
    Node& ghost = Ball({0, 0.6f, 0});
    ghost.Get<Collider2D>()->Ignore(floor.Require<Collider2D>());
    // Switching the body and the trigger on and off again must not forget the ignored pair. The
    // last pass leaves both off, free to fall.
    for (const bool on : {true, false}) {
        ghost.Get<RigidBody2D>()->SetKinematic(on);
        ghost.Get<Collider2D>()->trigger = on;
        RunSeconds(0.1);
    }
    RunSeconds(1);
    EXPECT_NEAR(fast.Position().y, 0.5, 0.02);
    EXPECT_LT(ghost.Position().y, -3);
}

}  // namespace
