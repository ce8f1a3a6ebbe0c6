/*
 * Switches the ball between lying free and being held. A touch clears its bounce and moves the
 * node to the ball's middle, and the release undoes both. While free, it rolls its picture, lets
 * the creatures' interest run out, sounds when it hits something, and is kicked on by creatures
 * that are interested.
 */
#include "creatures/toys/loose/toy_ball.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/tags.h"
#include "engine/core/frame.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

namespace {

constexpr float INTEREST_SECONDS = 5;
/// A bounce at this speed sounds at full volume.
constexpr float LOUD_SPEED = 15;

}  // namespace

void ToyBall::Describe(Type<ToyBall>& type) {
    type.Base<LooseToy>()
        .Field("pivotTransform", &ToyBall::pivotTransform)
        .Field("rollingPicture", &ToyBall::rollingPicture)
        .Field("offsetY", &ToyBall::offsetY)
        .Field("impulse", &ToyBall::impulse)
        .Watch("interestTimer", &ToyBall::interestTimer);
}

void ToyBall::OnStart() {
    World::instance->ball = this;
    // Kept before any drag, since `PickUp` empties the collider's material.
    pMat = bodyCollider->material;
}

void ToyBall::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    PickUp(std::move(newTouch));
    interestTimer = INTEREST_SECONDS;
    LiftCenter(0);
}

void ToyBall::OnFrame() {
    if (!IsDragged()) {
        interestTimer = MoveTowards(interestTimer, 0, frame::Delta());
        Roll();
    } else if (FollowDrag()) {
        bodyCollider->material = pMat;
        LiftCenter(offsetY);
    }
}

void ToyBall::OnPhysicsStep() {
    LooseToy::OnPhysicsStep();
    // Taken after the base class has clamped the depth, so that floor contacts hold the ball at a
    // permitted one.
    lastZ = Owner().Position().z;
}

void ToyBall::OnContactBegin(const Contact& contact) {
    if (IsDragged()) return;
    // A hit at 7.5 sounds at half volume.
    const float volume = glm::length(contact.relativeVelocity) / LOUD_SPEED;
    SoundController::instance->PlaySound(Sounds::BallHit, volume, true, Owner().Position().x);
    OnContactStay(contact);

    if (!contact.other.Owner().HasTag(tags::UNICORN)) return;
    auto& kicker = contact.other.Owner().Require<BaseAnimalBehaviour>();
    kicker.AnimalCollision();
    // With a normal of (1, 0, 0) and an impulse of 2, the kick is (2, 1, 0): away from the
    // creature and a little upwards.
    if (kicker.interestedInBall) rb->AddImpulse((contact.normal + Vec3(0, 0.5f, 0)) * impulse);
}

// The floor slopes towards the viewer, and the ball would roll off it.
void ToyBall::OnContactStay(const Contact& contact) {
    if (!IsDragged() && contact.other.Owner().HasTag(tags::FLOOR)) HoldDepth(lastZ);
}

// The ball itself stays where it is.
void ToyBall::LiftCenter(float height) {
    // With the centre at 0.5, a height of 0 raises the node by 0.5 and lowers the centre by as
    // much.
    Owner().Translate({0, bodyCollider->center.y - height, 0});
    bodyCollider->center.y = height;
    pivotTransform->SetLocalPosition({0, height, 0});
}

void ToyBall::Roll() {
    // Distance over radius is the angle in radians: 0.2 along a radius of 0.5 is 0.4, or about 23
    // degrees. `offsetY` is the radius here and must not be zero.
    rollingPicture->Rotate(-glm::degrees(rb->Velocity().x * frame::Delta() / offsetY));
}
