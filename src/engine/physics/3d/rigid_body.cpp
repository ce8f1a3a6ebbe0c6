/*
 * Carries a body's state through each physics step and decides when it sleeps. ReadNode takes in
 * what happened to the node and clears the list of solids, which the simulation then refills.
 * PrepareMotion applies drag and freezes, adds up the acceleration and weighs the solids for the
 * solver. After the solve, Advance writes the new pose to the node, counts the time at rest and
 * uses up the force. Setters that disturb the body reset that count, which wakes it.
 */
#include "engine/physics/3d/rigid_body.h"

#include "engine/physics/3d/collider.h"
#include "engine/physics/3d/collision_volume.h"
#include "engine/physics/3d/simulation_3d.h"

namespace {

// Keeps the divisions by mass finite when the field is zero or negative.
constexpr float MIN_MASS = 1e-4f;
/// In radians a second.
constexpr float MAX_SPIN = 30;
constexpr float RESTING_SPIN = 0.3f;
constexpr float RESTING_SPEED = 0.05f;
constexpr float SECONDS_TO_SLEEP = 0.6f;
/// How long a sleeper that was merely nudged stays awake, unless it starts to move.
constexpr float SECONDS_AFTER_NUDGE = 0.1f;

// Each axis is one bit, so the factors come out as 0 for frozen and 1 for free: XZ is 5, which
// gives (0, 1, 0).
Vec3 Freedom(Axes frozen) {
    const auto free = [&](Axes axis) { return (static_cast<int>(frozen) & static_cast<int>(axis)) ? 0.0f : 1.0f; };
    return {free(Axes::X), free(Axes::Y), free(Axes::Z)};
}

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("gravity", &RigidBody::gravity)
        .Property("kinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
        .Field("freezePosition", &RigidBody::freezePosition)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("detectCollisions", &RigidBody::detectCollisions)
        .Field("smooth", &RigidBody::smooth)
        .Watch("velocity", &RigidBody::Velocity);
}

void RigidBody::OnEnable() {
    link.Reset(Owner());
    Wake();
    Simulation3D::Instance().Add(*this);
}

void RigidBody::OnDisable() {
    Simulation3D::Instance().Remove(*this);
}

void RigidBody::SetKinematic(bool value) {
    if (value == kinematic) return;
    kinematic = value;
    // The setters refuse to act on a kinematic body, so anything left here would stay until it
    // turned dynamic again.
    motion.velocity = motion.spin = force = Vec3(0);
    link.Reset(Owner());
    Wake();
}

void RigidBody::SetVelocity(Vec3 value) {
    // Writing the same velocity again does not wake a sleeper.
    if (kinematic || value == motion.velocity) return;
    motion.velocity = value;
    Wake();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (kinematic) return;
    motion.spin = glm::radians(value);
    Wake();
}

void RigidBody::AddForce(Vec3 value) {
    if (kinematic || value == Vec3(0)) return;
    force += value;
    Wake();
}

void RigidBody::AddExplosionForce(float strength, Vec3 center, float radius) {
    const Vec3 away = Owner().Position() - center;
    // Falls off linearly: strength 100 and radius 4 push with 75 at a distance of 1. A radius of
    // zero or less means no falloff.
    const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    AddForce(Normalized(away) * strength * share);
}

bool RigidBody::IsAsleep() const {
    return restSeconds >= SECONDS_TO_SLEEP;
}

float RigidBody::Mass() const {
    return std::max(mass, MIN_MASS);
}

void RigidBody::Nudge() {
    // Winds the rest time back to 0.5 at most, so a sleeper gets 0.1 seconds to start moving. A
    // body that has rested for less is unaffected.
    restSeconds = std::min(restSeconds, SECONDS_TO_SLEEP - SECONDS_AFTER_NUDGE);
}

void RigidBody::ReadNode() {
    // A kinematic body that is led along step by step glides; one that is put somewhere once is there at once.
    const bool moved = link.Pull(Owner(), kinematic && movedInLastStep);
    movedInLastStep = moved;
    // These fields are public and written without a setter, so a change shows only by comparison
    // with the last step.
    if (moved || Settings() != lastSettings) Wake();
    lastSettings = Settings();
    solids.clear();
    motionIndex = -1;
}

void RigidBody::PrepareMotion(Vec3 worldGravity, float seconds) {
    motion.mass = Mass();
    motion.moveFreedom = Freedom(freezePosition);
    motion.turnFreedom = Freedom(freezeRotation);
    // Drag 0.5 over 0.02 seconds keeps 99% of the velocity. The clamp makes a huge drag stop the
    // body instead of reversing it.
    motion.velocity *= motion.moveFreedom * Clamp01(1 - drag * seconds);
    motion.spin = ClampLength(motion.spin * motion.turnFreedom * Clamp01(1 - angularDrag * seconds), MAX_SPIN);
    motion.acceleration = force / motion.mass + (gravity ? worldGravity : Vec3(0));
    WeighColliders();
}

// The colliders share the mass equally.
void RigidBody::WeighColliders() {
    motion.pose = link.Current();
    centerOfMass = motion.pose.position;
    // Stands in for a body without solids, which then turns about its node.
    motion.inertia = Vec3(motion.mass);
    if (solids.empty()) return;

    const auto count = static_cast<float>(solids.size());
    Vec3 center(0);
    for (const Collider* solid : solids) center += solid->volume->CurrentPose().position / count;
    motion.pose.position = centerOfMass = center;

    motion.inertia = Vec3(0);
    for (const Collider* solid : solids) {
        const Vec3 arm = glm::conjugate(motion.pose.rotation) * (solid->volume->CurrentPose().position - center);
        // The parallel axis theorem: an arm of (2, 0, 0) adds 0 about x and 4 about y and z, per
        // unit of mass. The arm is in the body's own axes, hence the conjugate above.
        motion.inertia += (solid->volume->Inertia() + glm::dot(arm, arm) - arm * arm) * motion.mass / count;
    }
}

void RigidBody::Advance(Vec3 travel, float seconds) {
    BodyPose pose = link.Current();
    const Vec3 fromCenter = pose.position - centerOfMass;
    // Whatever moved the motion's centre since PrepareMotion is added to the travel. It counts
    // towards the speed below too, so a body that is still being shifted does not fall asleep.
    pose.position += motion.pose.position - centerOfMass + travel;
    const float spin = glm::length(motion.spin);
    if (spin > 0) {
        const Quat turn = glm::angleAxis(spin * seconds, motion.spin / spin);
        pose.rotation = glm::normalize(turn * pose.rotation);
        // The body turns about its centre of mass, so the node swings round it. A node at (1, 0,
        // 0) from the centre moves by (-1, 1, 0) in a quarter turn about z.
        pose.position += turn * fromCenter - fromCenter;
    }
    const float speed =
        std::max(glm::length(motion.velocity), glm::distance(motion.pose.position, centerOfMass) / seconds);
    link.Push(Owner(), pose);

    const bool resting = speed < RESTING_SPEED && spin < RESTING_SPIN && force == Vec3(0);
    restSeconds = resting ? restSeconds + seconds : 0;
    // Clears the last small motion, so that a later nudge does not bring it back.
    if (IsAsleep()) motion.velocity = motion.spin = Vec3(0);
    // Comes after the resting test, which must still see the force. A force lasts for one step
    // unless it is added again.
    force = Vec3(0);
}
