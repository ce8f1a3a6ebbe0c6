/*
 * Turns a pivot along a sine wave under the creature, and ends the ride by phase instead of the
 * base's stay clock. BeginEquip draws the length, EquipedUpdate advances the phase, and Swing
 * turns the pivot and spots both ends. BeginRemove then lets a tween level the pivot.
 */
#include "creatures/toys/playground/toy_swing.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/tween/tween.h"
#include "world/audio/sound_controller.h"

namespace {

constexpr float QUARTER = PI / 2;
/// Less than it takes the creature to leave.
constexpr float SETTLE_SECONDS = 0.7f;

}  // namespace

void ToySwing::Describe(Type<ToySwing>& type) {
    type.Base<ToyBase>()
        .Field("swingPivot", &ToySwing::swingPivot)
        .Field("maxAngles", &ToySwing::maxAngles)
        .Field("timeToReachPeak", &ToySwing::timeToReachPeak)
        .Field("minTimes", &ToySwing::minTimes)
        .Field("maxTimes", &ToySwing::maxTimes)
        .Field("swingSounds", &ToySwing::swingSounds);
}

void ToySwing::BeginEquip() {
    timer = 0;
    reachedPeek = false;
    // With the defaults the draw is 1, giving 1 + 4 = 5 quarters: a whole swing and a quarter
    // more, so it ends at the front after 5 seconds.
    swingTime = QUARTER * (1 + 4 * timeToReachPeak * rng::Int(minTimes, maxTimes));
    ToyBase::BeginEquip();
}

void ToySwing::EndEquip() {
    ToyBase::EndEquip();
    PlayRiderIdle(Direction::Right);
}

void ToySwing::EquipedUpdate() {
    if (timer >= swingTime) {
        BeginRemove();
        return;
    }
    timer += QUARTER * frame::Delta() / timeToReachPeak;
    Swing();
    HoldAtSnap();
}

void ToySwing::Swing() {
    const float angle = std::sin(timer) * maxAngles;
    swingPivot->SetLocalAngle(angle);
    // Whole degrees are compared, so a peak of 30 counts from 29.5 on. Flipping the flag then
    // waits for the other end, which keeps it to one cheer a pass.
    if (std::round(angle) != std::round(reachedPeek ? -maxAngles : maxAngles)) return;

    reachedPeek = !reachedPeek;
    if (reachedPeek) {
        Cheer();
    } else {
        SoundController::instance->PlaySound(swingSounds);
    }
}

void ToySwing::Cheer() {
    animal->PlayAnimation(Animations::ClickEmotions, false, Direction::Right);
    animal->PlayAnimation(Animations::Idle, true, Direction::Right, true, true);
    PlaySound(Sounds::ToySwingRight);
}

void ToySwing::BeginRemove() {
    ToyBase::BeginRemove();
    tween::RotateTo(*swingPivot, Vec3(0), SETTLE_SECONDS).WithEase(Ease::OutBack);
}
