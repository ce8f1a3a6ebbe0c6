/*
 * Runs the 3D world in fixed steps over the enabled bodies and colliders, which register
 * themselves here. A step reads the nodes, finds which colliders meet, wakes sleepers that were
 * disturbed, solves the contacts of awake bodies and moves those bodies. The list of meetings
 * links the stages: FindTouches filters and sorts it, and Solve turns it into constraints. Bodies
 * and constraints are matched by motionIndex, which is valid only within the step.
 */
#include "engine/physics/3d/simulation_3d.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/prefetch.h"
#include "engine/physics/3d/collider.h"
#include "engine/physics/3d/collision_volume.h"
#include "engine/physics/3d/rigid_body.h"

namespace {

/// Solid surfaces this close are in contact.
constexpr float CONTACT_GAP = 0.01f;

bool IsDynamic(const RigidBody* body) {
    return body && !body->IsKinematic();
}

Vec3 VelocityOf(const RigidBody* body) {
    return body ? body->Velocity() : Vec3(0);
}

void PrefetchNode(const Component& soon) {
    soon.Owner().PrefetchPose();
}

// Serial numbers do not depend on addresses, and putting the smaller first gives a pair the same
// key whichever side is a: 7 and 3 become (3, 7).
auto Order(const BulletWorld::Meeting& meeting) {
    const uint64_t a = meeting.a->collider->Serial();
    const uint64_t b = meeting.b->collider->Serial();
    return std::pair(std::min(a, b), std::max(a, b));
}

}  // namespace

Simulation3D& Simulation3D::Instance() {
    // Never destroyed: colliders may outlive every static.
    static Simulation3D& instance = *new Simulation3D;
    return instance;
}

void Simulation3D::Add(RigidBody& body) {
    bodies.push_back(&body);
    ForgetBodies();
}

void Simulation3D::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    ForgetBodies();
}

void Simulation3D::Add(Collider& collider) {
    colliders.push_back(&collider);
}

void Simulation3D::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    world.Remove(*collider.volume);
}

// A body that comes or goes can change which body a collider belongs to, so each collider has to
// look again.
void Simulation3D::ForgetBodies() {
    for (Collider* collider : colliders) collider->bodyKnown = false;
}

void Simulation3D::WakeAll() {
    for (RigidBody* body : bodies) body->Wake();
}

void Simulation3D::BeginStep() {
    VisitAhead(bodies, PrefetchNode, [](RigidBody& body) {
        // A sleeper is not solved, so one that was put elsewhere would hang there unless it is
        // woken.
        if (body.link.Pull(body.Owner())) body.Wake();
        body.link.BeginStep(body.Owner());
    });
}

void Simulation3D::Step() {
    ReadNodes();
    FindTouches();
    // Must precede Solve, which picks out the awake bodies.
    WakeNeighbours(touchLog.Compare());
    Solve();
    for (RigidBody* body : bodies) {
        // Sleeping and kinematic bodies kept the -1 from ReadNode and stay where they are.
        if (body->motionIndex >= 0) Move(*body);
    }
    // Cleared only now because WakeNeighbours reads it. A change between two steps sets it again
    // and is seen in the next.
    for (Collider* collider : colliders) collider->volume->moved = false;
    touchLog.Deliver();
}

void Simulation3D::Smooth(float fraction) {
    VisitAhead(bodies, PrefetchNode, [&](RigidBody& body) {
        if (body.link.Pull(body.Owner())) body.Wake();
        if (body.smooth) body.link.Smooth(body.Owner(), fraction);
    });
}

void Simulation3D::ReadNodes() {
    // Bodies go first: ReadNode empties the solids that the pass over the colliders fills.
    VisitAhead(bodies, PrefetchNode, [](RigidBody& body) { body.ReadNode(); });
    VisitAhead(colliders, PrefetchNode, [&](Collider& collider) {
        collider.Refresh();
        const bool reshaped = std::exchange(collider.reshaped, false);
        // Called for each collider in every step, so the world has to accept a volume that it
        // already holds. It follows Refresh, which readies the volume.
        world.Add(*collider.volume);
        RigidBody* body = collider.body;
        if (!body || collider.trigger) return;
        body->solids.push_back(&collider);
        if (reshaped) body->Wake();
    });
}

bool Simulation3D::Interact(const Collider& a, const Collider& b) const {
    // Also true when neither has a body, so two fixed colliders never interact, even if one is a
    // trigger.
    if (a.body == b.body) return false;
    // Solids need a dynamic body on at least one side, since nothing else could give way: a
    // kinematic platform passes through a wall. Triggers are exempt.
    if (!a.trigger && !b.trigger && !IsDynamic(a.body) && !IsDynamic(b.body)) return false;
    if ((a.body && !a.body->detectCollisions) || (b.body && !b.body->detectCollisions)) return false;
    return !a.Ignores(b) && !ignoredLayers.Has(a.Owner().layer, b.Owner().layer);
}

void Simulation3D::FindTouches() {
    world.FindMeetings(meetings);
    std::erase_if(meetings, [&](const auto& meeting) { return !Interact(*meeting.a->collider, *meeting.b->collider); });
    // Bullet's own order depends on addresses, and the solver's result depends on the order.
    std::ranges::sort(meetings, {}, Order);

    for (const BulletWorld::Meeting& meeting : meetings) {
        Collider& a = *meeting.a->collider;
        Collider& b = *meeting.b->collider;
        // A gap of 0.005 is a contact between solids but not yet a touch for a trigger, which
        // needs a gap of zero or less.
        if (meeting.gap > (a.trigger || b.trigger ? 0 : CONTACT_GAP)) continue;
        // The velocities are those from before the solve, so they tell how hard the two met. If a
        // falls at (0, -5, 0) onto a fixed b, this is (0, 5, 0).
        touchLog.Add({a, b, meeting.point, meeting.normal, VelocityOf(b.body) - VelocityOf(a.body)});
    }
}

void Simulation3D::WakeNeighbours(std::span<const ColliderTouch> touches) {
    const auto enabled = [](const Ref<BaseCollider>& side) {
        // The cast holds because FindTouches logs nothing but Collider objects.
        return side && side->Serial() != 0 ? static_cast<Collider*>(side.Get()) : nullptr;
    };
    // Reads its side without a null check, so both sides of a staying touch must be enabled.
    const auto stirs = [](const Collider* side) {
        return IsDynamic(side->body) ? side->body->IsLively() : side->volume->moved;
    };
    for (const ColliderTouch& touch : touches) {
        if (touch.trigger) continue;
        const Collider* a = enabled(touch.a);
        const Collider* b = enabled(touch.b);
        // A touch that begins or ends disturbs both sides, but a lasting one only if a side really
        // moves. A nudged sleeper has a rest time above zero and is not lively, so bodies at rest
        // on each other cannot keep one another awake.
        if (touch.phase == ColliderTouch::Phase::Stay && !stirs(a) && !stirs(b)) continue;
        if (a && a->body) a->body->Nudge();
        if (b && b->body) b->body->Nudge();
    }
}

void Simulation3D::Solve() {
    motions.clear();
    for (RigidBody* body : bodies) {
        if (!body->IsAwake()) continue;
        body->PrepareMotion(gravity, frame::PHYSICS_STEP);
        // The index is the body's place in motions, so it has to be taken before the push.
        body->motionIndex = static_cast<int>(motions.size());
        motions.push_back(&body->motion);
    }

    constraints.clear();
    for (const BulletWorld::Meeting& meeting : meetings) {
        const Collider& a = *meeting.a->collider;
        const Collider& b = *meeting.b->collider;
        // -1 marks a side that the solver cannot move: no body, a kinematic one or a sleeper. With
        // -1 on both sides there is nothing to solve.
        const int motionA = a.body ? a.body->motionIndex : -1;
        const int motionB = b.body ? b.body->motionIndex : -1;
        if (a.trigger || b.trigger || (motionA < 0 && motionB < 0)) continue;
        // The gap is not tested here, so pairs slightly too far apart for a touch reach the solver
        // as well.
        constraints.push_back({meeting.manifold, motionA, motionB, a.material.FrictionWith(b.material),
                               a.material.BounceWith(b.material)});
    }
    world.Solve(motions, constraints, frame::PHYSICS_STEP);
}

void Simulation3D::Move(RigidBody& body) {
    body.Advance(StopShortOfWalls(body, body.Velocity() * frame::PHYSICS_STEP), frame::PHYSICS_STEP);
}

// A fast body could cross a thin wall between two steps. Its middle is stopped just outside instead, deep enough for
// the next step to find the contact.
Vec3 Simulation3D::StopShortOfWalls(const RigidBody& body, Vec3 travel) const {
    const float distance = glm::length(travel);
    float allowed = distance;
    for (const Collider* solid : body.solids) {
        // For a sphere of radius 0.5 this is 0.25. With a wall 1 ahead and a travel of 2, the
        // middle may go 0.75, which leaves the sphere 0.25 deep in the wall.
        const float clearance = solid->volume->InnerRadius() / 2;
        // Short moves cannot skip a wall. This also covers a travel of zero, which the division
        // below could not take.
        if (distance <= clearance) continue;
        const Vec3 origin = solid->volume->CurrentPose().position;
        for (const Collider* wall : colliders) {
            if (wall->trigger || IsDynamic(wall->body) || !Interact(*solid, *wall)) continue;
            // Looks further than the travel by the clearance, because the middle has to stop that
            // far before the wall.
            const auto hit = wall->volume->Raycast(origin, travel / distance, distance + clearance);
            // The tightest limit over all solids and walls wins. A wall nearer than the clearance
            // allows no travel at all, but never a step back.
            if (hit) allowed = std::min(allowed, std::max(hit->distance - clearance, 0.0f));
        }
    }
    // Shortens the travel and keeps its direction; the velocity is left as it was.
    return allowed < distance ? travel * (allowed / distance) : travel;
}
