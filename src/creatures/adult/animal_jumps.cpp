/*
 * Moves a creature along an arc in three phases: a squat, the flight and the landing. PerformJump
 * has to be called again and again until it runs onFinish, and jumpState, jumpTime and
 * jumpStartPos carry the progress between calls.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "world/world.h"

namespace {

constexpr float ARCS_PER_SECOND = 1.5f;
/// From this far along the arc it braces for the landing.
constexpr float BRACE_AT = 0.85f;
constexpr float JUMP_VOLUME = 2;

}  // namespace

void BaseAnimalBehaviour::SetupJump(Vec3 startPos) {
    jumpSetup = true;
    jumpTime = 0;
    jumpStartPos = startPos;
    rb->SetKinematic(true);
    // A creature that was dropped is in the air already.
    if (jumpState != JumpState::Neutral) return;
    ResetTrack(AnimationTrack::Body);
    trackEntry = PlayAnimation(Animations::Squat, false);
    jumpState = JumpState::Start;
}

void BaseAnimalBehaviour::PerformJump(Vec3 startPos, Vec3 targetPos, const std::function<void()>& onFinish) {
    // The start is fixed by the first call, but targetPos is read anew in each one, so a moving
    // target is followed.
    if (!jumpSetup) SetupJump(startPos);
    switch (jumpState) {
        case JumpState::Start:
            if (!HasEnded(trackEntry)) break;
            jumpState = JumpState::InAir;
            trackEntry = PlayAnimation(Animations::InTheAir, true);
            break;
        case JumpState::InAir:
            if (AnimateFromTo(jumpStartPos, targetPos)) jumpState = JumpState::End;
            // At 1.5 arcs a second the flight takes about 0.67 seconds and bracing starts some 0.1
            // seconds before its end. The End phase waits for this entry.
            if (jumpTime >= BRACE_AT) trackEntry = PlayAnimation(Animations::Squat, false);
            break;
        case JumpState::End:
            if (!HasEnded(trackEntry)) break;
            // The jump is fully reset before the callback, which may therefore start another one.
            jumpSetup = false;
            jumpState = JumpState::Neutral;
            trackEntry = nullptr;
            rb->SetKinematic(false);
            if (onFinish) onFinish();
            break;
        case JumpState::Neutral: break;
    }
}

bool BaseAnimalBehaviour::AnimateFromTo(Vec3 startPos, Vec3 endPos) {
    if (jumpTime <= 0) PlaySoundHere(Sounds::AnimalJump, JUMP_VOLUME);
    jumpTime += ARCS_PER_SECOND * frame::Delta();
    const bool landed = jumpTime >= 1;
    // The last step mostly overshoots 1, so the end point is used as it is and the creature lands
    // exactly there.
    Owner().SetPosition(landed ? endPos : World::Parabola(startPos, endPos, jumpHeight, jumpTime));
    if (landed) PlaySoundHere(Sounds::AnimalDrop);
    return landed;
}
