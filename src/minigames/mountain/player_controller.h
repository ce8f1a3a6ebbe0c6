#pragma once

#include "engine/physics/2d/collider_2d.h"
#include "engine/scene/layers.h"

class Camera;
class Text;

/// The runner of the mountain prototype: pushed along to the right, it jumps while the screen is held on the ground
/// and dives while it is held in the air. Slamming head-on into the slope ends the run.
class PlayerController : public Component, public IContactListener2D {
public:
    static void Describe(Type<PlayerController>& type);

    /// Moves the runner and its drawn body back by `x` together, as the world shifts.
    void Shift(float x);
    bool IsOver() const { return gameOver; }
    /// Its feet are on the slope, as of the last physics step.
    bool IsGrounded() const { return grounded; }
    /// The screen is held while it is in the air.
    bool IsDiving() const { return diving; }
    Vec2 Velocity() const { return lastVel; }
    /// Where its body is drawn, between the last two physics steps.
    Vec3 DrawnPosition() const { return bodyTransform->Position(); }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin2D(const Contact2D& contact) override;

    Ref<RigidBody2D> body;
    Ref<Node> bodyTransform;
    Vec3 previousPosition{0};
    Ref<Camera> cam;
    LayerMask maskGround;
    float runForce = 10;
    Vec2 jumpForce{0, 60};
    Vec2 diveForce{0, -30};
    float camOffset = 10;
    bool gameOver = false;
    Vec2 lastVel{0};
    bool grounded = false;
    bool diving = false;
    Ref<Text> textScore;
};
