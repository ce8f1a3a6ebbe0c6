/*
 * Moves the rider along a parabola above the mat, one bounce after another. `EndEquip` starts the
 * first bounce, `AnimateJump` carries it on each frame, and its end calls `StartJump` again, which
 * either bounces once more or begins the removal. A tap only stores a somersault, which the next
 * `StartJump` takes up.
 */
#include "creatures/toys/jumping/toy_trampoline.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/tween/clip_animator.h"
#include "world/world.h"

namespace {

/// By `BonusAction`.
constexpr std::array<float, 4> SOMERSAULT_DEGREES = {360, 720, -360, 180};
constexpr float BOUNCING_ANIMATION_SPEED = 2;

}  // namespace

void ToyTrampoline::Describe(Type<ToyTrampoline>& type) {
    type.Base<ToyBase>()
        .Field("jumpCount", &ToyTrampoline::jumpCount)
        .Field("trampolineJumpSpeed", &ToyTrampoline::trampolineJumpSpeed)
        .Field("trampolineJumpHeight", &ToyTrampoline::trampolineJumpHeight)
        .Field("bonusJumpHeight", &ToyTrampoline::bonusJumpHeight)
        .Field("trampolineAnimation", &ToyTrampoline::trampolineAnimation)
        .Watch("bonusAction", &ToyTrampoline::bonusAction);
}

void ToyTrampoline::OnTouch(std::shared_ptr<QuovTouch> touch) {
    ToyBase::OnTouch(std::move(touch));
    // The upper bound is left out, so this draws 0 to 3 and never `None`, which has no entry in
    // the table of degrees.
    bonusAction = static_cast<BonusAction>(rng::Int(0, SOMERSAULT_DEGREES.size()));
}

void ToyTrampoline::EndEquip() {
    ToyBase::EndEquip();
    if (toyCollider) toyCollider->Ignore(*animal->sphereCollider);
    animal->baseAnimList->TrackMovement->setTimeScale(BOUNCING_ANIMATION_SPEED);
    animal->baseAnimList->TrackEmotion->setTimeScale(BOUNCING_ANIMATION_SPEED);
    RaisePivot(true);
    StartJump();
}

void ToyTrampoline::EquipedUpdate() {
    if (AnimateJump()) StartJump();
}

void ToyTrampoline::StartJump() {
    PlaySound(Sounds::TrampolineHit);
    if (animator && trampolineAnimation) animator->PlayClip(trampolineAnimation);
    animal->PlayAnimation(Animations::Squat, false);
    animal->PlayAnimation(Animations::InTheAir, true, Direction::Neutral, true);

    jumpAnimPhase = 0;
    bonusRotation = 0;
    // This overrides whatever a tap has chosen, since only a half turn brings the rider upright.
    if (upsideDown) bonusAction = BonusAction::Rotate180;
    if (bonusAction != BonusAction::None) {
        StartSomersault();
    } else {
        animal->Owner().SetAngle(0);
    }

    // With a `jumpCount` of 5 and no taps, counts 0 to 4 start five bounces, and the sixth call
    // begins the removal. The count then goes from 0 to 1.
    if (jumpCounter >= jumpCount) {
        BeginRemove();
        jumpCounter = 0;
    }
    ++jumpCounter;
}

void ToyTrampoline::StartSomersault() {
    PlaySound(Sounds::AnimalYaaYY);
    animal->EnableRotation();
    // A first half turn goes from 0 to 180. The next starts at -180, which looks the same, and
    // ends at 0.
    currentRotation = upsideDown ? -180 : 0;
    bonusRotation = SOMERSAULT_DEGREES.at(static_cast<size_t>(bonusAction));
    upsideDown = !upsideDown && bonusAction == BonusAction::Rotate180;
    bonusAction = BonusAction::None;
    // `StartJump` checks the count after this, so a bounce with a somersault does not end the
    // ride, and nobody is let off head down.
    jumpCounter = 0;
}

bool ToyTrampoline::AnimateJump() {
    // The phase stops at exactly 1, so a long frame still ends the bounce on the mat. At a speed
    // of 1.5, a bounce takes two thirds of a second.
    jumpAnimPhase = std::min(jumpAnimPhase + frame::Delta() * trampolineJumpSpeed, 1.0f);
    const bool somersault = bonusRotation != 0;
    const float height = trampolineJumpHeight + (somersault ? bonusJumpHeight : 0);
    const Vec3 mat = toySnapPosition->Position() + Vec3(0, PIVOT_HEIGHT, 0);

    Node& rider = animal->Owner();
    rider.SetPosition(World::Parabola(mat, mat, height, jumpAnimPhase));
    if (somersault) {
        // The turn lags at first, and has caught up by the top of the bounce.
        const Quat target = FromEuler({0, 0, currentRotation + jumpAnimPhase * bonusRotation});
        rider.SetRotation(glm::slerp(rider.Rotation(), target, Clamp01(2 * jumpAnimPhase)));
    }
    return jumpAnimPhase >= 1;
}

void ToyTrampoline::BeginRemove() {
    ToyBase::BeginRemove();
    // A swipe may come in the middle of a somersault.
    upsideDown = false;
    animal->DisableRotation();
    animal->baseAnimList->TrackEmotion->setTimeScale(1);
    RaisePivot(false);
}

void ToyTrampoline::EndRemove() {
    // Undoes the `Ignore` of `EndEquip` for the same creature, before the base class finishes the
    // removal.
    if (toyCollider) toyCollider->Ignore(*animal->sphereCollider, false);
    ToyBase::EndRemove();
}
