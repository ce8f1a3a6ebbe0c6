#pragma once

#include "engine/physics/3d/collider.h"
#include "world/touch/quov_touch.h"

/// A toy that lies about on the floor, and that the player picks up, drags and throws.
class LooseToy : public Component, public ITouchable, public IContactListener {
public:
    static void Describe(Type<LooseToy>& type);

    bool IsDragged() const { return touch != nullptr; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void PickUp(std::shared_ptr<QuovTouch> newTouch);
    /// One frame of a drag; true when the finger has let go.
    bool FollowDrag();
    void HoldDepth(float z);

    // It stays in front of the row of toys, where it cannot get lost.
    static constexpr float NEAREST = -6;
    static constexpr float FARTHEST = 1;

    Ref<RigidBody> rb;
    Ref<Collider> bodyCollider;

private:
    float maxThrowVelocity = 12;
    std::shared_ptr<QuovTouch> touch;
};
