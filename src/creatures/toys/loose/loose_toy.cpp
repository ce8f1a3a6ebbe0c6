/*
 * Drags a toy by its velocity, not its position, so that it is still a moving body when let go.
 * `PickUp` starts a drag and turns off gravity, and `FollowDrag` ends it.
 */
#include "creatures/toys/loose/loose_toy.h"

#include "engine/physics/3d/rigid_body.h"
#include "world/audio/sound_controller.h"
#include "world/camera/camera_movement.h"
#include "world/world.h"

void LooseToy::Describe(Type<LooseToy>& type) {
    type.Field("maxThrowVelocity", &LooseToy::maxThrowVelocity).Watch("dragging", &LooseToy::IsDragged);
}

void LooseToy::OnCreate() {
    rb = Owner().Require<RigidBody>();
    bodyCollider = Owner().Require<Collider>();
}

void LooseToy::OnPhysicsStep() {
    constexpr float EAGERNESS = 20;
    // A toy 0.1 away from the finger moves at 2 a second, and slows as it gets closer.
    if (touch) rb->SetVelocity(Vec3(Vec2(touch->pos - Owner().Position()), 0) * EAGERNESS);
    const float z = Owner().Position().z;
    if (!rb->IsKinematic() && (z < NEAREST || z > FARTHEST)) HoldDepth(Clamp(z, NEAREST, FARTHEST));
}

void LooseToy::HoldDepth(float z) {
    rb->SetVelocity(Vec3(Vec2(rb->Velocity()), 0));
    Owner().SetPosition(Vec3(Vec2(Owner().Position()), z));
}

void LooseToy::PickUp(std::shared_ptr<QuovTouch> newTouch) {
    touch = std::move(newTouch);
    rb->gravity = false;
    // `FollowDrag` does not put the material back; a derived class that needs its bounce must do
    // so.
    bodyCollider->material = {};
    SoundController::instance->PlaySound(Sounds::PickAnObject);
}

// Call it only during a drag, as it reads `touch` unchecked.
bool LooseToy::FollowDrag() {
    World::instance->camMovement->ScrollAtEdges(touch->screenPos.x);
    if (!touch->HasEnded()) return false;
    touch = nullptr;
    rb->gravity = true;
    rb->SetVelocity(ClampLength(rb->Velocity(), maxThrowVelocity));
    return true;
}
