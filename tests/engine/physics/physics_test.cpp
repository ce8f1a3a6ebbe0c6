/*
 * Tests the 3D physics on a floor that the fixture makes for every test. Ball adds spheres to it,
 * Witness records touches as text, and RunSeconds or game_loop::RunFrame moves time on before
 * positions, speeds and notes are checked. Tests that need exact control of the steps call
 * RunFrame themselves. Queries are asked without a frame in between, to show that they see the
 * scene as it stands.
 */
#include "engine/physics/3d/physics.h"

#include "engine/core/frame.h"
#include "engine/physics/3d/collider.h"
#include "engine/physics/3d/mesh_collider.h"
#include "engine/physics/3d/rigid_body.h"
#include "engine/physics/3d/spring_joint.h"
#include "engine/scene/game_loop.h"
#include "support/engine_test.h"

namespace {

/// Notes each kind of touch as it follows another, as in "begin Floor, stay Floor".
class Witness : public Component, public IContactListener, public ITriggerListener {
public:
    void OnContactBegin(const Contact& contact) override {
        normal = contact.normal;
        Note("begin", contact.other);
        // Runs after the note is written, so the touch is on record even if the handler destroys
        // the other side.
        if (onBegin) onBegin();
    }
    void OnContactStay(const Contact& contact) override { Note("stay", contact.other); }
    void OnContactEnd(const Contact& contact) override { Note("end", contact.other); }
    void OnTriggerBegin(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("within", other); }
    void OnTriggerEnd(Collider& other) override { Note("leave", other); }

    // Empties the notes, so the next call tells only what came since. A touch that still lasts is
    // then noted afresh as "stay".
    std::string Take() { return std::exchange(notes, ""); }

    Vec3 normal{0};
    std::function<void()> onBegin;

private:
    // Only the end of the text is compared, so repeats of one touch shrink to a single note, but
    // touches of two others that alternate are all written.
    void Note(const std::string& what, const Collider& other) {
        const std::string note = what + " " + other.Owner().name;
        if (!notes.ends_with(note)) notes += (notes.empty() ? "" : ", ") + note;
    }

    std::string notes;
};

/// A floor whose top is at y 0.
class Physics : public EngineTest {
protected:
    static RigidBody& Ball(Vec3 position, std::string_view body = "", std::string_view collider = "") {
        Node& node = Make(fmt::format(
            R"({{"name": "Ball", "components": {{"RigidBody": {{{}}}, "SphereCollider": {{{}}}}}}})", body, collider));
        node.SetPosition(position);
        return node.Require<RigidBody>();
    }

    static float HeightOf(const RigidBody& body) { return body.Owner().Position().y; }

    // Made anew for each test, once the EngineTest base is built. The box is 0.2 high around y
    // -0.1, which puts its top at 0.
    Node& floor = Make(R"({"name": "Floor", "components": {"BoxCollider": {"size": [60, 0.2, 60],
                                                                         "center": [0, -0.1, 0]}}})");
};

TEST_F(Physics, BothSidesHearOfAContactForAsLongAsItLasts) {
    RigidBody& ball = Ball({0, 2, 0});
    Witness& ofBall = ball.Owner().Add<Witness>();
    Witness& ofFloor = floor.Add<Witness>();
    RunSeconds(3);
    EXPECT_NEAR(HeightOf(ball), 0.5, 0.01);
    EXPECT_EQ(ofBall.Take(), "begin Floor, stay Floor");
    EXPECT_EQ(ofFloor.Take(), "begin Ball, stay Ball");
    EXPECT_NEAR(ofBall.normal.y, 1, 1e-3);
    EXPECT_NEAR(ofFloor.normal.y, -1, 1e-3);

    ASSERT_TRUE(ball.IsAsleep());
    // The ball sleeps, yet its contact must go on being reported.
    RunSeconds(0.1);
    EXPECT_EQ(ofBall.Take(), "stay Floor");
    ball.Owner().SetPosition({0, 5, 0});
    RunSeconds(0.1);
    // The floor's notes were last taken before the sleep, so they still hold a "stay" ahead of the
    // end. The move has also woken the ball, as its falling speed shows.
    EXPECT_EQ(ofFloor.Take(), "stay Ball, end Ball");
    EXPECT_LT(ball.Velocity().y, 0);
}

TEST_F(Physics, ASleeperFallsWhenItsSupportGoes) {
    RigidBody& ball = Ball({0, 0.5f, 0});
    // Time enough to fall asleep on the floor. Destroying the floor must wake the ball, which then
    // falls more than 4 units in a second.
    RunSeconds(2);
    floor.Destroy();
    RunSeconds(1);
    EXPECT_LT(HeightOf(ball), -3);
}

TEST_F(Physics, WritingThePoseTeleportsAndAKinematicBodyHasNoSpeed) {
    RigidBody& ball = Ball({0, 5, 0}, R"("gravity": false)");
    ball.SetVelocity({1, 0, 0});
    RunSeconds(0.5);
    ball.Owner().SetPosition({10, -5, 0});
    RunSeconds(1);
    // The speed of 1 is kept across the teleport: one second from x = 10 leads to 11.
    EXPECT_NEAR(glm::distance(ball.Owner().Position(), Vec3(11, -5, 0)), 0, 0.03);

    ball.SetKinematic(true);
    for (int step = 0; step < 10; ++step) {
        ball.Owner().SetPosition(Vec3(step, 3, 0));
        // A kinematic body takes no force, and being moved by hand each frame gives it no speed
        // either; its position must match exactly.
        ball.AddForce({0, 100, 0});
        RunFrames();
        EXPECT_EQ(ball.Owner().Position(), Vec3(step, 3, 0));
        EXPECT_EQ(ball.Velocity(), Vec3(0));
    }
}

TEST_F(Physics, AForceActsForOneStepHoweverTheFramesFall) {
    for (const double frameSeconds : {0.004, 0.02, 0.1}) {
        // Balls of earlier rounds stay at the same spot, so collisions are turned off to keep them
        // from pushing each other.
        RigidBody& ball = Ball({0, 5, 0}, R"("gravity": false, "mass": 2, "detectCollisions": false)");
        ball.AddForce({100, 0, 0});
        for (int frame = 0; frame < 10; ++frame) game_loop::RunFrame(frameSeconds);
        // The speed must be that of a single step, 50 times its length. A force must neither be
        // lost when frames are shorter than a step nor act again when one frame holds several.
        EXPECT_NEAR(ball.Velocity().x, 100.0f / 2 * frame::PHYSICS_STEP, 1e-4) << frameSeconds;
    }
}

TEST_F(Physics, TriggersFireBetweenKinematicBodies) {
    Node& zone = Ball({0, 3, 0}, R"("kinematic": true)", R"("trigger": true)").Owner();
    // Both nodes come from Ball and would have the same name in the notes.
    zone.name = "Zone";
    Node& visitor = Ball({5, 3, 0}, R"("kinematic": true)").Owner();
    Witness& ofZone = zone.Add<Witness>();
    Witness& ofVisitor = visitor.Add<Witness>();
    for (const float x : {0.9f, 1.1f}) {
        visitor.SetPosition({x, 3, 0});
        RunSeconds(0.1);
    }
    EXPECT_EQ(ofZone.Take(), "enter Ball, within Ball, leave Ball");
    EXPECT_EQ(ofVisitor.Take(), "enter Zone, within Zone, leave Zone");
}

TEST_F(Physics, AnIgnoredPairStaysIgnoredThroughEveryChange) {
    RigidBody& ball = Ball({0, 0.6f, 0});
    Collider& shape = ball.Owner().Require<Collider>();
    Witness& witness = ball.Owner().Add<Witness>();
    shape.Ignore(floor.Require<Collider>());
    // Each of these changes may make the engine rebuild or refilter the shape, and the ignored
    // pair has to outlast them all. The second pass sets everything back, so only the ignoring
    // lets the ball fall through without a note.
    for (const bool on : {true, false}) {
        ball.SetKinematic(on);
        shape.trigger = on;
        shape.material.bounce = on;
        RunSeconds(0.1);
    }
    RunSeconds(1);
    EXPECT_LT(HeightOf(ball), -3);
    EXPECT_EQ(witness.Take(), "");

    // Lifting the ban must work as well: the ball now lands on the same floor.
    shape.Ignore(floor.Require<Collider>(), false);
    ball.Owner().SetPosition({0, 1, 0});
    RunSeconds(1);
    EXPECT_NEAR(HeightOf(ball), 0.5, 0.01);
}

TEST_F(Physics, ASphereIsPushedAlongAndUpATiltedFloorWithoutLeavingIt) {
    floor.SetRotation(FromEuler({-20, 0, 0}));
    // The floor's normal. Its top passes through the point it turns about, so the distance of a
    // centre from the slope is its dot product with this, and up / 2 is where a ball of radius 0.5
    // just touches.
    const Vec3 up = floor.Rotation() * Vec3(0, 1, 0);
    for (const Vec3& way : {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-0.6f, 0, -0.8f)}) {
        RigidBody& ball = Ball(up / 2.0f, R"("freezeRotation": "All", "drag": 5)", R"("material": {"friction": 0.3})");
        Witness& witness = ball.Owner().Add<Witness>();
        for (int step = 0; step < 100; ++step) {
            ball.AddForce(way * 20.0f);
            game_loop::RunFrame(frame::PHYSICS_STEP);
            // Checked after each step, so even a short hop or a dip into the floor is caught. That
            // the notes below hold no "end" says the same of the contact.
            ASSERT_NEAR(glm::dot(ball.Owner().Position(), up), 0.5, 0.01);
        }
        EXPECT_GT(glm::dot(ball.Owner().Position(), way), 2);
        EXPECT_EQ(witness.Take(), "begin Floor, stay Floor");

        // Friction holds it on the slope.
        RunSeconds(2);
        EXPECT_EQ(ball.Velocity(), Vec3(0));
        // Clears the starting place for the next ball.
        ball.Owner().SetActive(false);
    }
}

TEST_F(Physics, ABouncyBallBouncesAndComesToRest) {
    RigidBody& ball = Ball({0, 4.5f, 0}, "", R"("material": {"bounce": 0.5, "bounceMix": "Highest"})");
    // The ball falls 4 units to touch the floor in about 0.9 seconds. Half the speed carries it a
    // quarter as high, 1 unit in about 0.45 seconds, so at 1.35 it is at its peak with its centre
    // at 1.5.
    RunSeconds(1.35);
    EXPECT_NEAR(HeightOf(ball), 1.5, 0.2);
    RunSeconds(4);
    EXPECT_TRUE(ball.IsAsleep());
}

TEST_F(Physics, AFastBodyDoesNotCrossAThinFloorAndAnOverlapFlingsNothing) {
    RigidBody& thrown = Ball({-5, 9.3f, 0});
    // A step of 0.02 seconds covers 4 units, twenty times the floor's thickness.
    thrown.SetVelocity({0, -200, 0});
    RigidBody& left = Ball({0, 0.5f, 0}, R"("freezeRotation": "All")");
    RigidBody& right = Ball({0.1f, 0.5f, 0}, R"("freezeRotation": "All")");
    RunSeconds(2);
    EXPECT_NEAR(HeightOf(thrown), 0.5, 0.01);
    // The centres start 0.1 apart and must end about two radii apart. A hard push to undo the
    // overlap would send them much further.
    EXPECT_NEAR(glm::distance(left.Owner().Position(), right.Owner().Position()), 1, 0.1);
}

TEST_F(Physics, AHandlerMaySwitchOffAndDestroyWhatTouched) {
    const Ref<Node> ball = Ball({0, 0.6f, 0}).Owner();
    Witness& witness = floor.Add<Witness>();
    witness.onBegin = [&] {
        // Both calls come while the contact is being reported, so the engine must cope with losing
        // a body at that moment. Neither "stay" nor "end" follows for it.
        ball->SetActive(false);
        ball->Destroy();
    };
    RunSeconds(1);
    EXPECT_FALSE(ball);
    EXPECT_EQ(witness.Take(), "begin Ball");
}

TEST_F(Physics, ASpringBringsItsBodyAlong) {
    RigidBody& ball = Ball({0, 1, 0}, R"("gravity": false)");
    // So stiff a spring would swing wildly or blow up under a simple explicit step; the body has
    // to be at rest by the anchor after one second.
    Make(R"({"position": [3, 4, 0], "components": {"SpringJoint": {"stiffness": 1e6}}})")
        .Get<SpringJoint>()
        ->connected = ball;
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(ball.Owner().Position(), Vec3(3, 4, 0)), 0, 0.01);
}

TEST_F(Physics, QueriesSeeCollidersWhereTheyAreNow) {
    Node& ball = Ball({9, 9, 9}).Owner();
    ball.SetPosition({0, 3, 0});
    // The sphere takes the largest scale by size, here 2, so its radius is 1 in spite of the
    // negative and the zero axis.
    ball.SetLocalScale({-2, 2, 0});
    const std::vector<RayHit> hits = physics::RaycastAll({0, 10, 0}, {0, -2, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->Owner().name, "Ball");
    // Counted in units although the direction has a length of 2: from y = 10 to the ball's top at
    // 4.
    EXPECT_NEAR(hits[0].distance, 6, 0.01);
    EXPECT_NEAR(hits[1].point.y, 0, 0.01);
    // The query reaches x = 0.9, which only the enlarged ball covers.
    EXPECT_TRUE(physics::AnyInSphere({1.4f, 3, 0}, 0.5f));
    EXPECT_FALSE(physics::AnyInSphere({1.4f, 3, 0}, 0.5f, LayerMask::Only("Other")));
    ball.SetActive(false);
    EXPECT_FALSE(physics::AnyInSphere({1.4f, 3, 0}, 0.5f));
}

TEST_F(Physics, ARayFindsWhereOnATurnedAndStretchedMeshItHit) {
    Node& page = Node::Create("Page");
    page.Add<MeshCollider>();
    page.SetLocalScale({4, 2, 1});
    page.SetLocalRotation(glm::angleAxis(PI / 2, Vec3(0, 0, 1)));
    // Turned a quarter to the left, its width of 4 runs upwards and its height of 2 leftwards.
    const std::optional<RayHit> hit = physics::Raycast({-0.5f, 1, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // Turned back, the point is 1 along the width and 0.5 up the height from the middle: 0.5 + 1 /
    // 4 and 0.5 + 0.5 / 2, both 0.75.
    EXPECT_NEAR(hit->uv.x, 0.75f, 1e-4);
    EXPECT_NEAR(hit->uv.y, 0.75f, 1e-4);
    page.Require<MeshCollider>().convex = true;
    // A convex shape has no place on the picture to tell, so the hit still counts but its uv is 0.
    EXPECT_EQ(physics::Raycast({-0.5f, 1, -5}, {0, 0, 1})->uv, Vec2(0));
}

}  // namespace
