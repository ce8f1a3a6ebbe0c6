/*
 * Runs a belt whose speed, clickCounter, also picks the belt animation, the runner's pace and the
 * pitch. OnTouch and a forced EndEquip raise it through IncreaseSpeed, and StopToyAnimation sets
 * it back to 0. A ride ends in one of two ways: BeginRemove lets the creature jump off once its
 * time is up, or RemoveWithForce throws it at the tap after top speed.
 */
#include "creatures/toys/powered/toy_treadmill.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/powered/animation_list_treadmill.h"
#include "engine/core/frame.h"
#include "engine/particles/particle_system.h"
#include "world/audio/sound_controller.h"

namespace {

/// How the runner takes one speed of the belt. It is set running the belt's way at the first, and any later change
/// keeps whatever way it faces.
struct Pace {
    float animationSpeed;
    // Left empty, the runner keeps the animation it has, and just the belt and the time scale
    // change.
    std::optional<Animations> change{};
    Direction facing = Direction::Neutral;
};

constexpr std::array<Pace, 6> PACES = {{
    {1, Animations::TreadmillRun, Direction::Right},
    {1.25f, Animations::TongueOut},
    {1.5f, Animations::TreadmillRun},
    {1.75f, Animations::TongueEyes},
    {1.75f},
    {1.75f},
}};
constexpr int TOP_SPEED = PACES.size();
constexpr float PITCH_PER_SPEED = 0.1f;
constexpr Vec3 FLING(-9, 6.6f, -2.4f);
constexpr float SECONDS_UNTIL_DIZZY = 0.6f;

}  // namespace

void ToyTreadmill::Describe(Type<ToyTreadmill>& type) {
    type.Base<ToyBase>()
        .Field("animList", &ToyTreadmill::animList)
        .Field("smoke", &ToyTreadmill::smoke)
        .Watch("clickCounter", &ToyTreadmill::clickCounter);
}

void ToyTreadmill::OnCreate() {
    animController = animList->Init();
    // A runner gets off between two rounds of the belt.
    animController->skeletonAnimation->onComplete.Add(*this, [this](const RigEntry&) {
        if (IsEquipped() && equipedTimer >= timeInToy) canRemove = true;
    });
    StopToyAnimation();
}

void ToyTreadmill::BeginEquip() {
    ToyBase::BeginEquip();
    animal->sphereCollider->SetEnabled(false);
    if (equipType == EquipType::Force) preLoop = PlaySound(Sounds::TreadmillPreLoop);
}

void ToyTreadmill::EndEquip() {
    ToyBase::EndEquip();
    // A dropped creature starts at speed 1, so five taps reach the top speed of 6 and the sixth
    // flings it. One that walked on starts at 0 and needs one tap more for each.
    if (equipType != EquipType::Force) return;
    BeginToyAnimation();
    IncreaseSpeed();
}

void ToyTreadmill::OnTouch(std::shared_ptr<QuovTouch> touch) {
    ToyBase::OnTouch(std::move(touch));
    if (!IsEquipped()) return;
    if (clickCounter == 0) BeginToyAnimation();

    // Worked out before the speed goes up: the first tap on a still belt sounds at 1, and the one
    // that flings at 1.6.
    const float pitch = 1 + clickCounter * PITCH_PER_SPEED;
    SoundController::instance->PlaySoundCustomPitch(Sounds::TreadmillTurnOn, pitch);
    if (treadmillIdle) treadmillIdle->pitch = pitch;
    if (clickCounter < TOP_SPEED) {
        IncreaseSpeed();
    } else {
        RemoveWithForce();
    }
}

void ToyTreadmill::IncreaseSpeed() {
    // Each change of speed starts the stay again and takes back a leave to get off that was
    // already given.
    equipedTimer = 0;
    canRemove = false;
    // Read before the increment below, so speed 1 uses entry 0 and speed 6 uses entry 5. Calling
    // this at TOP_SPEED would make at() throw.
    const Pace& pace = PACES.at(clickCounter);
    animController->AddToPlaySequence(animList->runs.SpecificAnim(clickCounter), true);
    animal->baseAnimList->TrackMovement->setTimeScale(pace.animationSpeed);
    if (pace.change) animal->PlayAnimation(*pace.change, true, pace.facing);

    if (++clickCounter < TOP_SPEED) return;
    smoke->Play();
    PlaySound(Sounds::TreadmillShake);
}

void ToyTreadmill::EquipedUpdate() {
    equipedTimer += frame::Delta();
    if (equipedTimer < timeInToy) return;
    // A still belt has no round to wait for, so the creature may leave at once.
    if (clickCounter == 0) canRemove = true;
    BeginRemove();
}

void ToyTreadmill::BeginRemove() {
    // The leave is used up here. EquipedUpdate asks on each frame after the time is up, and a
    // running belt gives leave when its animation completes a round.
    if (!std::exchange(canRemove, false)) return;
    ToyBase::BeginRemove();
    animal->baseAnimList->TrackMovement->setTimeScale(1);
    StopToyAnimation();
}

void ToyTreadmill::RemoveWithForce() {
    canRemove = false;
    StopToyAnimation();
    PlaySound(Sounds::TreadmillBreakdown);

    // LetGo must come before the throw: until then the body is kinematic. It also clears animal,
    // so the steps below and the delayed one work on the runner itself.
    BaseAnimalBehaviour& runner = LetGo();
    // It may get straight back on.
    runner.coolDownTimer->Reset();
    if (toyCollider) toyCollider->Ignore(*runner.sphereCollider);
    runner.rb->SetVelocity(FLING);
    runner.baseAnimList->TrackMovement->setTimeScale(1);
    runner.PlayAnimation(Animations::EyesClose, false);
    runner.PlayAnimation(Animations::InTheAir, true);
    runner.After(SECONDS_UNTIL_DIZZY, [&runner] {
        runner.ResetTrack(AnimationTrack::Face);
        runner.DisableRotation();
        runner.SetState(AnimalState::Dizzy);
    });
}

void ToyTreadmill::BeginToyAnimation() {
    animController->PlayAnimation(animList->runs.SpecificAnim(0), true);
    if (preLoop) preLoop->Stop();
    treadmillIdle = PlayLoopSound(Sounds::TreadmillRun);
}

void ToyTreadmill::StopToyAnimation() {
    clickCounter = 0;
    animController->PlayAnimation(animList->idles.RandomAnim(), true);
    StopLoopSound(treadmillIdle);
    smoke->Stop();
}
