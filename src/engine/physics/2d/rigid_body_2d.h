#pragma once

#include "engine/physics/pose_link.h"
#include "engine/scene/component.h"

class b2Body;

/// Lets gravity, forces and contacts move and turn its node in the x-y plane. The 2D colliders on the node and below
/// it are its shape. Writing the node's position or rotation teleports it and keeps its velocity.
class RigidBody2D : public Component {
public:
    static void Describe(Type<RigidBody2D>& type);

    /// A kinematic body is moved only through its node. It pushes others aside, has no velocity and ignores forces.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    /// In degrees a second.
    float AngularVelocity() const { return glm::degrees(spin); }
    void SetAngularVelocity(float value);

    /// Pushes for the length of the next physics step.
    void AddForce(Vec2 value);
    /// Changes the velocity at once, by `impulse` / `mass`.
    void AddImpulse(Vec2 impulse) { SetVelocity(velocity + impulse / Mass()); }
    /// Sets it spinning counter-clockwise with the next physics step; heavy and wide bodies take more.
    void AddAngularImpulse(float impulse);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = false;
    /// Holds its x, so that it only rises and falls.
    bool freezeX = false;
    /// Whether frames show it between its last two steps.
    bool smooth = true;

private:
    friend class Simulation2D;

    void OnEnable() override;
    void OnDisable() override;

    float Mass() const;
    /// Brings Box2D's body up to date with the node and the fields.
    void Place();
    void Prepare();
    void WriteNode();

    bool kinematic = false;
    Vec2 velocity{0};
    /// In radians a second.
    float spin = 0;
    Vec2 force{0};
    float angularImpulse = 0;
    PoseLink link;
    /// Belongs to the world, and exists while this is enabled.
    b2Body* body = nullptr;
    float startAngle = 0;
};
