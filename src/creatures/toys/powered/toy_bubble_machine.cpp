/*
 * Blows a bubble at the snap point, then moves the snap point itself through the air with the
 * creature held to it. The flight waits for the "bubbleUp" event, which calls TakeOff; until then
 * EquipedUpdate does nothing. Time or taps end it through EndRemove, which drops the creature
 * where it is instead of jumping it back. The base's timeInToy plays no part.
 */
#include "creatures/toys/powered/toy_bubble_machine.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/tween/tween.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

void ToyBubbleMachine::Describe(Type<ToyBubbleMachine>& type) {
    type.Base<ToyBase>()
        .Field("animList", &ToyBubbleMachine::animList)
        .Field("bubbleObject", &ToyBubbleMachine::bubbleObject)
        .Field("bubbleEffect", &ToyBubbleMachine::bubbleEffect)
        .Field("flyingTime", &ToyBubbleMachine::flyingTime)
        .Field("flyingCurves", &ToyBubbleMachine::flyingCurves)
        .Field("height", &ToyBubbleMachine::height)
        .Field("length", &ToyBubbleMachine::length)
        .Field("zPos", &ToyBubbleMachine::zPos)
        .Field("popCount", &ToyBubbleMachine::popCount)
        .Watch("bubbleIsReady", &ToyBubbleMachine::bubbleIsReady);
}

void ToyBubbleMachine::OnCreate() {
    // Taken before any flight has moved the snap point, so that EndRemove can put it back for the
    // next creature.
    pad = RestingPose(*toySnapPosition);
    animController = animList->Init();
    animController->skeletonAnimation->onEvent.Add(*this, [this](const RigEntry&, const std::string& name) {
        if (name == "bubbleUp") TakeOff();
    });
    StopToyAnimation();
}

void ToyBubbleMachine::OnTouch(std::shared_ptr<QuovTouch> touch) {
    ToyBase::OnTouch(std::move(touch));
    // Taps count from the moment the creature is in, even while the bubble is still growing.
    // Enough early taps burst it on the first frame of its flight.
    if (IsEquipped()) ++popCounter;
}

void ToyBubbleMachine::BeginEquip() {
    animal->sphereCollider->SetEnabled(false);
    ToyBase::BeginEquip();
}

void ToyBubbleMachine::EndEquip() {
    ToyBase::EndEquip();
    BeginToyAnimation();
    animal->PlayAnimation(Animations::Idle, true, Direction::Right);
}

void ToyBubbleMachine::EquipedUpdate() {
    if (!bubbleIsReady) return;
    flyingTimer += frame::Delta();
    FloatAway(flyingTimer / flyingTime);
    if (flyingTimer >= flyingTime || popCounter >= popCount) EndRemove();
}

void ToyBubbleMachine::EndRemove() {
    // The bubble bursts first because PopBubble reads the snap point's position, which pad.Restore
    // resets at the end.
    PopBubble();
    BaseAnimalBehaviour& faller = LetGo();
    faller.SetState(AnimalState::MidAir);
    faller.rb->gravity = true;
    pad.Restore();
}

void ToyBubbleMachine::BeginToyAnimation() {
    animController->PlayAnimation(animList->actives.RandomAnim(), false);
    BlowBubble();
}

void ToyBubbleMachine::StopToyAnimation() {
    animController->PlayAnimation(animList->idles.RandomAnim(), true);
}

void ToyBubbleMachine::BlowBubble() {
    constexpr float GROW_SECONDS = 1;
    bubble = Instantiate(bubbleObject, toySnapPosition.Get());
    bubble->SetLocalScale(0);
    tween::ScaleTo(*bubble, 1, GROW_SECONDS);
    PlaySound(Sounds::BubbleMachineBlow);
}

void ToyBubbleMachine::TakeOff() {
    StopToyAnimation();
    snapPositionStart = toySnapPosition->Position();
    // The upper bound is never drawn, so size() gives a valid index as long as there is at least
    // one curve.
    selectedCurve = rng::Int(0, flyingCurves.size());
    // With a start at x 10 and a length of 5, a wall at 12 is nearer than 15 and forces the flight
    // left. With a wall at 20 the side is left to chance.
    const bool wallInTheWay = World::instance->rightWall->Position().x < snapPositionStart.x + length;
    dir = wallInTheWay || rng::Chance() ? -1 : 1;
    flyingTimer = 0;
    bubbleIsReady = true;
    riseSound = PlayLoopSound(Sounds::BubbleMachineRise);
}

void ToyBubbleMachine::FloatAway(float progress) {
    const float lift = flyingCurves.at(selectedCurve).Evaluate(progress) * height;
    // Offsets are taken from the start of the flight, not from the last frame. Halfway through a
    // length of 4 to the left, x is 2 below the start.
    toySnapPosition->SetPosition(snapPositionStart + Vec3(length * dir * progress, lift, zPos * progress));
    HoldAtSnap();
}

void ToyBubbleMachine::PopBubble() {
    const Vec3 at = toySnapPosition->Position();
    if (bubble) bubble->Destroy();
    Instantiate(bubbleEffect, at);
    SoundController::instance->PlaySound(Sounds::BubbleMachinePop, 1, true, at.x);
    StopLoopSound(riseSound);
    popCounter = 0;
    bubbleIsReady = false;
}
