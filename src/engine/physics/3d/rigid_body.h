#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/3d/body_motion.h"
#include "engine/physics/pose_link.h"
#include "engine/scene/component.h"

class Collider;

/// A set of the world's axes.
enum class Axes { None, X, Y, XY, Z, XZ, YZ, All };

/// Lets gravity, forces and contacts move its node. The colliders on the node and below it are its shape, and it
/// turns about their middle. Writing the node's position or rotation teleports it and keeps its velocity.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    /// A kinematic body is moved only through its node. It pushes others aside, has no velocity and ignores forces.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    Vec3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec3 value);
    /// In degrees a second about each axis.
    Vec3 AngularVelocity() const { return glm::degrees(motion.spin); }
    void SetAngularVelocity(Vec3 value);

    /// Pushes for the length of the next physics step.
    void AddForce(Vec3 value);
    /// Changes the velocity at once, by `impulse` / `mass`.
    void AddImpulse(Vec3 impulse) { AddVelocity(impulse / Mass()); }
    void AddVelocity(Vec3 change) { SetVelocity(Velocity() + change); }
    /// A force away from `center` that fades to nothing at `radius`.
    void AddExplosionForce(float strength, Vec3 center, float radius);

    /// A body that has lain still for a while costs nothing until something disturbs it. Its contacts go on.
    bool IsAsleep() const;

    float mass = 1;
    /// The share of its velocity that it loses in a second: a steady force F moves it at F / (`mass` x `drag`).
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    Axes freezePosition = Axes::None;
    Axes freezeRotation = Axes::None;
    /// While off, its colliders touch nothing.
    bool detectCollisions = true;
    /// Whether frames show it between its last two steps.
    bool smooth = true;

private:
    friend class Simulation3D;

    void OnEnable() override;
    void OnDisable() override;

    float Mass() const;
    bool IsAwake() const { return !kinematic && !IsAsleep(); }
    /// Whether it moves enough to wake what it touches.
    bool IsLively() const { return !kinematic && restSeconds == 0; }
    auto Settings() const { return std::tuple(gravity, freezePosition, freezeRotation); }
    void Wake() { restSeconds = 0; }
    void Nudge();

    void ReadNode();
    void PrepareMotion(Vec3 worldGravity, float seconds);
    void WeighColliders();
    void Advance(Vec3 travel, float seconds);

    bool kinematic = false;
    BodyMotion motion;
    Vec3 force{0};
    /// As it was when the step began.
    Vec3 centerOfMass{0};
    PoseLink link;
    float restSeconds = 0;
    std::tuple<bool, Axes, Axes> lastSettings;
    bool movedInLastStep = false;
    /// Its colliders that are not triggers, and its place in the solve; both only good during a step.
    std::vector<const Collider*> solids;
    int motionIndex = -1;
};
