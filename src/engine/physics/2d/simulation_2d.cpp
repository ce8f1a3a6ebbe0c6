/*
 * Keeps one Box2D world in step with the enabled bodies and colliders. Each step copies the nodes
 * into Box2D, refits the solid colliders, solves, writes the nodes back and then finds trigger
 * overlaps without Box2D's help. Solid contacts enter the touch log from inside the solve, through
 * the listener, and trigger overlaps after it, so the log is compared and delivered last. Bodies
 * and colliders are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "engine/physics/2d/simulation_2d.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/frame.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/figure_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// A collider that sits on its body this nearly as before keeps its fixtures.
constexpr float SAME_FIT = 1e-3f;

// Valid because Attach stores the collider's address in each fixture, and removing a collider
// destroys its fixtures first.
Collider2D& ColliderOf(b2Fixture& fixture) {
    // Box2D keeps its owner as a number.
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// The inverse of the body's pose: a point is shifted by minus the position first, then turned
// back. With a body at (2, 0) turned by 90 degrees, world (2, 1) becomes (0, 1) and then (1, 0).
Mat4 WorldToBody(const b2Body& body) {
    const Mat4 unturn = glm::rotate(Mat4(1), -body.GetAngle(), Vec3(0, 0, 1));
    return glm::translate(unturn, -Vec3(FromBox2D(body.GetPosition()), 0));
}

// Columns 0 and 1 hold turn and scale, column 3 the offset. Column 2 and the z parts are left out,
// since depth does not change a flat shape.
bool SameInPlane(const Mat4& a, const Mat4& b) {
    const auto near = [&](int column) { return glm::distance(Vec2(a[column]), Vec2(b[column])) < SAME_FIT; };
    return near(0) && near(1) && near(3);
}

}  // namespace

// PreSolve runs inside the world's step, ahead of the solver, so a contact can still be switched
// off or given other friction for that step.
class Simulation2D::Listener : public b2ContactListener {
    void PreSolve(b2Contact* contact, const b2Manifold*) override { Instance().ConsiderContact(*contact); }
};

Simulation2D::Simulation2D() : listener(std::make_unique<Listener>()), world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world->SetContactListener(listener.get());
    // Contacts are collected as they are solved, which sleeping ones would not be.
    world->SetAllowSleeping(false);
}

Simulation2D& Simulation2D::Instance() {
    // Never destroyed: colliders may outlive every static.
    static Simulation2D& instance = *new Simulation2D;
    return instance;
}

void Simulation2D::Add(RigidBody2D& body) {
    const b2BodyDef definition;
    body.body = world->CreateBody(&definition);
    bodies.push_back(&body);
}

// The body's colliders let go first, because destroying a Box2D body frees its fixtures and would
// leave them with dangling pointers. They stay listed, so a later step attaches them to whatever
// they belong to by then.
void Simulation2D::Remove(RigidBody2D& body) {
    for (Collider2D* collider : colliders) {
        if (collider->host == body.body) Detach(*collider);
    }
    world->DestroyBody(std::exchange(body.body, nullptr));
    std::erase(bodies, &body);
}

void Simulation2D::Add(Collider2D& collider) {
    colliders.push_back(&collider);
}

void Simulation2D::Remove(Collider2D& collider) {
    Detach(collider);
    std::erase(colliders, &collider);
}

std::vector<Collider2D*> Simulation2D::Search(LayerMask mask, const std::function<bool(Collider2D&)>& matches) const {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : colliders) {
        // `matches` must not add or remove colliders, since this loop walks the live list.
        if (mask.Has(collider->Owner().layer) && matches(*collider)) found.push_back(collider);
    }
    std::ranges::stable_sort(found, {}, [](const Collider2D* collider) { return collider->Owner().Position().z; });
    return found;
}

void Simulation2D::BeginStep() {
    for (RigidBody2D* body : bodies) {
        body->link.Pull(body->Owner());
        body->link.BeginStep(body->Owner());
    }
}

// Place comes before Attach, which measures each collider against the Box2D pose of its body.
// FindTriggerOverlaps relies on the body that Attach has noted on each collider, triggers
// included.
void Simulation2D::Step() {
    if (!bodies.empty()) {
        for (RigidBody2D* body : bodies) body->Place();
        for (Collider2D* collider : colliders) Attach(*collider);
        for (RigidBody2D* body : bodies) body->Prepare();
        world->SetGravity(ToBox2D(gravity));
        world->Step(frame::PHYSICS_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (RigidBody2D* body : bodies) body->WriteNode();
        FindTriggerOverlaps();
    }
    // Outside the branch, so that the log is still compared and delivered when the last body has
    // gone and nothing new was added.
    touchLog.Compare();
    touchLog.Deliver();
}

void Simulation2D::Smooth(float fraction) {
    for (RigidBody2D* body : bodies) {
        body->link.Pull(body->Owner());
        if (body->smooth) body->link.Smooth(body->Owner(), fraction);
    }
}

// Gives a solid collider its fixtures: on its body, or else on a static body of its own that follows the node.
void Simulation2D::Attach(Collider2D& collider) {
    const RigidBody2D* body = collider.body = collider.Body();
    // With a body the host must be that body's; without one it must be the collider's own. A
    // collider moved from a body to a plain node still has the body's host and `ownsHost` false,
    // so it is detached and gets a static host below.
    const bool rightHost = body ? collider.host == body->body : collider.ownsHost;
    if (collider.trigger || !rightHost) Detach(collider);
    if (collider.trigger) return;

    if (!collider.host) {
        const b2BodyDef definition;
        collider.host = body ? body->body : world->CreateBody(&definition);
        collider.ownsHost = !body;
        collider.fittedShape = 0;
    }
    const b2Vec2 place = ToBox2D(Vec2(collider.Owner().Position()));
    // Only a host of its own is moved here, and its angle stays 0. So a shift leaves the fit and
    // the fixtures alone, while a turn shows up in the fit and rebuilds them.
    if (collider.ownsHost && collider.host->GetPosition() != place) collider.host->SetTransform(place, 0);

    const Mat4 fit = WorldToBody(*collider.host) * collider.Owner().WorldMatrix();
    // Compared with the fit that the fixtures were built for, not with last step's, so slow drift
    // adds up: at 0.0004 a step, the third step reaches 0.0012 and rebuilds.
    if (collider.fittedShape == collider.ShapeVersion() && SameInPlane(fit, collider.fit)) return;
    collider.fit = fit;
    collider.fittedShape = collider.ShapeVersion();

    for (b2Fixture* fixture : collider.fixtures) collider.host->DestroyFixture(fixture);
    collider.fixtures.clear();
    Figure2D figure;
    collider.AddShape(figure, fit);
    for (size_t i = 0; i < figure.PieceCount(); ++i) {
        b2FixtureDef definition;
        definition.shape = &figure.Piece(i);
        definition.density = 1;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        // CreateFixture clones the shape, so the figure may go out of scope, and the radius has to
        // be set on the fixture's copy.
        b2Fixture* fixture = collider.fixtures.emplace_back(collider.host->CreateFixture(&definition));
        // Box2D keeps straight sides apart by a skin, which figures leave off to be exact.
        if (fixture->GetType() != b2Shape::e_circle) fixture->GetShape()->m_radius = b2_polygonRadius;
    }
}

// Fixtures go one by one, as a shared host may carry those of other colliders. `collider.body` is
// kept, because Interact still needs it for triggers, which have no host.
void Simulation2D::Detach(Collider2D& collider) {
    if (!collider.host) return;
    for (b2Fixture* fixture : collider.fixtures) collider.host->DestroyFixture(fixture);
    if (collider.ownsHost) world->DestroyBody(collider.host);
    collider.fixtures.clear();
    collider.host = nullptr;
    collider.ownsHost = false;
}

// Two colliders without a body do not interact either, since null equals null.
bool Simulation2D::Interact(const Collider2D& a, const Collider2D& b) const {
    return a.body != b.body && !a.Ignores(b) && !ignoredLayers.Has(a.Owner().layer, b.Owner().layer);
}

void Simulation2D::ConsiderContact(b2Contact& contact) {
    Collider2D& a = ColliderOf(*contact.GetFixtureA());
    Collider2D& b = ColliderOf(*contact.GetFixtureB());
    // Box2D enables a contact again at each update, so this is decided anew every time.
    contact.SetEnabled(Interact(a, b));
    if (!contact.IsEnabled()) return;
    contact.SetFriction(a.material.FrictionWith(b.material));
    contact.SetRestitution(a.material.BounceWith(b.material));
    contact.SetRestitutionThreshold(PhysicsMaterial::SLOWEST_BOUNCE);

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // `a` is the viewer: the velocity is b's less a's, and Box2D's normal, which runs from A to B,
    // is negated to point from `b` towards `a`. Taken before the solver changes it.
    const b2Vec2 velocity = b.host->GetLinearVelocity() - a.host->GetLinearVelocity();
    touchLog.Add({a, b, Vec3(FromBox2D(manifold.points[0]), 0), Vec3(-FromBox2D(manifold.normal), 0),
                  Vec3(FromBox2D(velocity), 0)});
}

void Simulation2D::FindTriggerOverlaps() {
    for (Collider2D* trigger : colliders) {
        if (!trigger->trigger) continue;
        // The trigger meets itself in this loop too; Interact turns that pair down, as both sides
        // have the same body.
        for (Collider2D* other : colliders) {
            if (Interact(*trigger, *other) && trigger->Overlaps(*other)) touchLog.Add({*trigger, *other});
        }
    }
}
