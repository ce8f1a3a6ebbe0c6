#pragma once

#include <functional>

#include "engine/physics/2d/collider_2d.h"

/// The creature of the flying prototype: a held finger pushes it up, and letting go lets it fall.
class FlyingUnicornController : public Component, public IContactListener2D, public ITriggerListener2D {
public:
    static void Describe(Type<FlyingUnicornController>& type);

    void OnTouchStart() { isTouched = true; }
    void OnTouchEnd() { isTouched = false; }

    /// Takes the place of losing a life while it is set.
    std::function<void(const Contact2D&)> onObstacleHit;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin2D(const Contact2D& contact) override;
    void OnTriggerBegin2D(Collider2D& other) override;

    float force = 30;
    float gravityMultiplier = 1;
    float maxVelocity = 5;
    bool isTouched = false;
    Ref<RigidBody2D> rb;
    /// Shown while `onObstacleHit` is set, so that the child sees the star at work before anything is smashed.
    Ref<Node> starGlow;
};
