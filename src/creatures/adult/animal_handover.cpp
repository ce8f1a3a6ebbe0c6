/*
 * Lets toys, beds and machines take hold of a creature by changing its rigid body and collider, in
 * some methods along with its state. These settings outlast the call: gravity that UseToy or
 * PutInsideTheMachine switches off stays off until something like EnableRagdoll turns it on again.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/toy_base.h"
#include "world/machines/machine.h"
#include "world/world.h"

bool BaseAnimalBehaviour::CanInteract() const {
    using enum AnimalState;
    return jumpState == JumpState::Neutral && state != Dizzy && state != Dancing && state != Jumping;
}

bool BaseAnimalBehaviour::CanUseObject(const Node& object) {
    // Asking has a side effect: a visible bubble goes away even when the answer is no.
    if (mindBubble->IsShowing()) mindBubble->Hide();
    return coolDownTimer->IsCoolDownCompleteForObject(object);
}

void BaseAnimalBehaviour::UseToy(ToyBase& newToy) {
    toy = newToy;
    Owner().SetRotation(FromEuler(Vec3(0)));
    rb->gravity = false;
    rb->SetVelocity(Vec3(0));
    SetState(AnimalState::InToy);
}

void BaseAnimalBehaviour::InitBedSeatData(int seat, bool showTimer, bool enterOnCollision) {
    bedData = {seat, showTimer, enterOnCollision};
}

void BaseAnimalBehaviour::Sleep() {
    DisableRagdoll();
    rb->SetKinematic(true);
    Owner().SetAngle(0);
}

void BaseAnimalBehaviour::PutInsideTheMachine(Vec3 dest) {
    mindBubble->Hide();
    rb->SetVelocity(Vec3(0));
    Owner().SetPosition(dest);
    Owner().SetAngle(0);
    SetState(AnimalState::InPod);
    // Has to follow SetState, because leaving Talking or WaitingForFood makes the body
    // non-kinematic again, and leaving InPod clears the trigger flag.
    rb->SetKinematic(true);
    rb->gravity = false;
    sphereCollider->trigger = true;
}

bool BaseAnimalBehaviour::IsMachineWorking() const {
    const Machine* machine = World::instance->machine.Get();
    return state == AnimalState::InPod && machine && machine->working;
}

void BaseAnimalBehaviour::EnableRagdoll() {
    rb->SetKinematic(false);
    rb->detectCollisions = true;
    rb->gravity = true;
}

void BaseAnimalBehaviour::DisableRagdoll() {
    rb->freezeRotation = Axes::All;
}

void BaseAnimalBehaviour::EnableRotation() {
    // Leaves rotation about z free, so the creature can tumble in the plane of the screen.
    // DisableRotation is the counterpart and puts the other material back.
    rb->freezeRotation = Axes::XY;
    sphereCollider->material = pMatRagdoll;
}

void BaseAnimalBehaviour::DisableRotation() {
    rb->freezeRotation = Axes::All;
    sphereCollider->material = pMat;
}

void BaseAnimalBehaviour::ToggleGroundedOnFalling(bool isEnabled) {
    isEnableGroundedOnFalling = isEnabled;
    // As a trigger the collider does not stop the fall; OnTriggerBegin makes it solid again at the
    // first FOREGROUND object.
    sphereCollider->trigger = isEnabled;
}
