/*
 * Holds a creature while a finger drags the cup, and shoots it when that finger lifts. OnTouch
 * takes the finger, EquipedUpdate follows it, and EndRemove fires. Whenever no finger holds the
 * cup, OnFrame moves it back to rest, with or without a rider.
 */
#include "creatures/toys/slingshot/toy_slingshot.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/scene/template.h"
#include "world/audio/sound_controller.h"
#include "world/camera/camera_movement.h"
#include "world/world.h"

void ToySlingshot::Describe(Type<ToySlingshot>& type) {
    type.Base<ToyBase>()
        .Field("cup", &ToySlingshot::cup)
        .Field("restingPos", &ToySlingshot::restingPos)
        .Field("ropeCenter", &ToySlingshot::ropeCenter)
        .Field("moveBackSpeed", &ToySlingshot::moveBackSpeed)
        .Field("shootForceMultiplier", &ToySlingshot::shootForceMultiplier)
        .Field("maxForce", &ToySlingshot::maxForce)
        .Field("shootFx", &ToySlingshot::shootFx)
        .Field("load", &ToySlingshot::load)
        .Field("pull", &ToySlingshot::pull)
        .Field("shoot", &ToySlingshot::shoot)
        .Watch("dragging", [](const ToySlingshot& self) { return self.touch != nullptr; });
}

void ToySlingshot::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    ToyBase::OnTouch(newTouch);
    // The first finger keeps the cup until it lifts; a second one is ignored, and so is one that
    // comes while the camera is being dragged.
    if (!IsEquipped() || touch || World::instance->camMovement->IsDragging()) return;
    touch = std::move(newTouch);
    src = SoundController::instance->PlayLoopSound(pull, true, Owner().Position().x);
}

void ToySlingshot::OnFrame() {
    ToyBase::OnFrame();
    // The rider can vanish in mid-pull without a shot, and then nothing else would let go of the
    // finger or stop the creaking.
    if (touch && !animal) LetGoOfCup();
    if (!touch) MoveCupToRestingPos();
}

void ToySlingshot::BeginEquip() {
    ToyBase::BeginEquip();
    // LetGo moves the rider back under the room when it is shot.
    animal->Owner().SetParent(&Owner());
}

void ToySlingshot::EndEquip() {
    ToyBase::EndEquip();
    SoundController::instance->PlaySound(load);
    animal->sphereCollider->trigger = true;
}

void ToySlingshot::EquipedUpdate() {
    if (touch && touch->HasEnded()) return EndRemove();
    if (touch) SetCupPositionAndRotation(touch->pos);
    HoldAtSnap();
}

void ToySlingshot::EndRemove() {
    if (shootFx) Instantiate(shootFx, toySnapPosition->Position());
    BaseAnimalBehaviour& flyer = LetGo();
    flyer.SetState(AnimalState::MidAir);
    flyer.EnableRagdoll();
    flyer.rb->drag = 0;
    flyer.ToggleGroundedOnFalling(true);
    ShootAnimal(*flyer.rb);
    LetGoOfCup();
}

void ToySlingshot::ShootAnimal(RigidBody& body) {
    SoundController::instance->PlaySound(shoot);
    const Vec3 stretch = ropeCenter->Position() - cup->Position();
    // With the defaults a pull of 1 gives a force of 100 and a pull of 2 gives 400. From there the
    // factor stays at 200, so a pull of 3 gives 600.
    body.AddForce(stretch * std::min(glm::length(stretch) * shootForceMultiplier, maxForce));
}

void ToySlingshot::LetGoOfCup() {
    touch = nullptr;
    StopLoopSound(src);
}

void ToySlingshot::MoveCupToRestingPos() {
    const Vec3 from = cup->Position();
    // The target takes the cup's own depth, so the whole step goes into moving across the screen.
    const Vec3 rest(Vec2(restingPos->Position()), from.z);
    SetCupPositionAndRotation(MoveTowards(from, rest, moveBackSpeed * frame::Delta()));
}

void ToySlingshot::SetCupPositionAndRotation(Vec2 point) {
    const Vec2 outwards = point - Vec2(ropeCenter->Position());
    cup->SetPosition({point, cup->Position().z});
    // Straight below the middle of the fork atan2 gives -90, and adding 90 leaves the cup upright
    // at 0.
    cup->SetAngle(glm::degrees(std::atan2(outwards.y, outwards.x)) + 90);
}
