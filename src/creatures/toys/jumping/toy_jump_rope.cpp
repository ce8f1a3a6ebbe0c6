/*
 * Keeps the rope turning while its rider hops. Sitting down draws the number of hops and starts
 * the rope, each finished hop counts down and queues another turn, and the last one begins the
 * removal. Events in the rope's animation play its sounds and move it in front of the rider or
 * behind.
 */
#include "creatures/toys/jumping/toy_jump_rope.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/jumping/jump_rope_anim_list.h"
#include "engine/core/rng.h"
#include "world/audio/sound_controller.h"

void ToyJumpRope::Describe(Type<ToyJumpRope>& type) {
    type.Base<ToyBase>()
        .Field("animList", &ToyJumpRope::animList)
        .Field("rope", &ToyJumpRope::rope)
        .Field("minJumps", &ToyJumpRope::minJumps)
        .Field("maxJumps", &ToyJumpRope::maxJumps)
        .Field("ropeUpSound", &ToyJumpRope::ropeUpSound)
        .Field("ropeDownSound", &ToyJumpRope::ropeDownSound)
        .Watch("jumpCount", &ToyJumpRope::jumpCount);
}

void ToyJumpRope::OnCreate() {
    animController = animList->Init();
    animController->skeletonAnimation->onEvent.Add(
        *this, [this](const RigEntry&, const std::string& name) { HandleEvent(name); });
    StopToyAnimation();
}

void ToyJumpRope::EndEquip() {
    ToyBase::EndEquip();
    // The upper bound of `rng::Int` is left out, hence the + 1: limits of 3 and 5 give 3, 4 or 5
    // hops.
    jumpCount = rng::Int(minJumps, maxJumps + 1);
    BeginToyAnimation();
}

void ToyJumpRope::EquipedUpdate() {
    const Vec3 spot = toySnapPosition->Position();
    animal->PerformJump(spot, spot, [this] {
        if (--jumpCount <= 0) BeginRemove();
        // This runs after the last hop too, so there is a turn queued while the rider leaves;
        // `EndRemove` then brings the rope to rest.
        QueueTurn();
    });
}

void ToyJumpRope::EndRemove() {
    ToyBase::EndRemove();
    StopToyAnimation();
}

void ToyJumpRope::BeginToyAnimation() {
    animController->PlayAnimation(animList->idleEnds.RandomAnim(), false);
    QueueTurn();
}

void ToyJumpRope::StopToyAnimation() {
    SetRopeInFront(false);
    animController->PlayAnimation(animList->activeEnds.RandomAnim(), false);
    animController->AddToPlaySequence(animList->idles.RandomAnim(), true);
}

void ToyJumpRope::HandleEvent(const std::string& name) {
    const bool atTop = name == "ropeUp";
    if (!atTop && name != "ropeDown") return;
    SoundController::instance->PlaySound(atTop ? ropeUpSound : ropeDownSound);
    SetRopeInFront(atTop);
}

void ToyJumpRope::QueueTurn() {
    animController->AddToPlaySequence(animList->actives.RandomAnim(), false);
}

void ToyJumpRope::SetRopeInFront(bool inFront) {
    constexpr float CLEARANCE = 0.08f;
    // A smaller z is nearer to the viewer. With the snap position at 0.5, the rope goes to 0.42 in
    // front and 0.58 behind.
    rope->SetLocalPosition({0, 0, toySnapPosition->LocalPosition().z + (inFront ? -CLEARANCE : CLEARANCE)});
}
