/*
 * Moves a creature through squat, flight, landing squat and back to idle, as a state machine that
 * takes one step per PerformJump call. Init has to run first, since it creates the controller on
 * which the other methods play. Play keeps the newest track entry, and that entry's completion
 * tells when a squat is over; the flight is timed by jumpTime instead.
 */
#include "minigames/prototypes/jumping_unicorn.h"

#include "creatures/animal_data.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/rig/rig.h"
#include "minigames/prototypes/unicorn_dancing_animation_list.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

namespace {

constexpr float JUMP_HEIGHT = 1;
constexpr float JUMP_VOLUME = 2;
/// Of the flight, from which the landing squat begins.
constexpr float LANDING = 0.85f;

}  // namespace

void JumpingUnicorn::Describe(Type<JumpingUnicorn>& type) {
    type.Field("skeletonAnimation", &JumpingUnicorn::skeletonAnimation)
        .Field("animList", &JumpingUnicorn::animList)
        .Watch("speed", &JumpingUnicorn::speed)
        .Watch("jumpState", &JumpingUnicorn::jumpState)
        .Watch("jumpSetup", &JumpingUnicorn::jumpSetup)
        .Watch("skin", [](const JumpingUnicorn& self) { return self.skeletonAnimation->Skin(); });
}

void JumpingUnicorn::Init(int skin, float animSpeed) {
    startingPos = Owner().Position();
    speed = animSpeed;
    Rig& rig = *skeletonAnimation;
    const std::string name = AnimalData::GetUnicornTypesToString(static_cast<UnicornTypes>(skin), true);
    try {
        rig.SetSkin(name);
    } catch (const std::invalid_argument& error) {
        logs::Error("{}", error.what());
        // The first small kind, spelled as the rig's skins are.
        rig.SetSkin(AnimalData::GetUnicornTypesToString(static_cast<UnicornTypes>(0), true));
    }
    rig.ResetToSetupPose();
    // Has to come before Play, which goes through this controller.
    animController = animList->Init();
    Play(GetAnimation(Animations::Idle, 0), true, speed);
}

RigAni JumpingUnicorn::GetAnimation(Animations anim, int index) {
    const auto pick = [index](const WeightedAnimList& list) {
        return index == WeightedAnimList::RANDOM ? list.RandomAnim() : list.SpecificAnim(index);
    };
    switch (anim) {
        case Animations::Idle: return pick(animList->bodyIdles);
        case Animations::InTheAir: return pick(animList->bodyInTheAirs);
        case Animations::Squat: return pick(animList->bodySquats);
        case Animations::Dance: return pick(animList->bodyDances);
        // A request outside the four lists gets a random idle, whatever index was asked for.
        default: return animList->bodyIdles.RandomAnim();
    }
}

void JumpingUnicorn::Play(const RigAni& animation, bool loop, float timeScale) {
    trackEntry = animController->PlayAnimation(animation, loop, Direction::Neutral);
    trackEntry->timeScale = timeScale;
}

void JumpingUnicorn::PerformJump(Vec3 startPos, Vec3 targetPos, const std::function<void()>& onFinish) {
    // startPos is read only on the call that sets the jump up, while targetPos is read on each
    // airborne call, so the target may move during the flight.
    if (!jumpSetup) SetupJump(startPos);
    switch (jumpState) {
        case JumpState::Start:
            if (trackEntry->IsComplete()) {
                jumpState = JumpState::InAir;
                Play(GetAnimation(Animations::InTheAir), true, speed);
            }
            break;
        case JumpState::InAir:
            // Over and over until touchdown, so the squat is still at its start when the hooves land.
            if (jumpTime >= LANDING) Play(GetAnimation(Animations::Squat), false, speed);
            if (AnimateFromTo(jumpStartPos, targetPos)) jumpState = JumpState::End;
            break;
        case JumpState::End:
            if (trackEntry->IsComplete()) {
                // Cleared before onFinish, so that IsJumping is already false inside it and the
                // callback can start another jump.
                jumpSetup = false;
                jumpState = JumpState::Neutral;
                Play(GetAnimation(Animations::Idle, 0), true, 1);
                // Dropped before the callback too: done afterwards, it would wipe the entry of a
                // jump begun there.
                trackEntry = nullptr;
                if (onFinish) onFinish();
            }
            break;
        case JumpState::Neutral: break;
    }
}

void JumpingUnicorn::SetupJump(Vec3 startPos) {
    jumpSetup = true;
    jumpTime = 0;
    jumpStartPos = startPos;
    // A call in the middle of a jump restarts the flight time and start point but leaves the state
    // and its animation alone.
    if (jumpState != JumpState::Neutral) return;
    jumpState = JumpState::Start;
    animController->ResetTrack(*animList->TrackMovement);
    Play(GetAnimation(Animations::Squat), false, speed);
}

bool JumpingUnicorn::AnimateFromTo(Vec3 start, Vec3 end) {
    const float x = Owner().Position().x;
    // jumpTime is still 0 on the first airborne call, which is what ties the take-off sound to it.
    if (jumpTime <= 0) SoundController::instance->PlaySound(Sounds::AnimalJump, JUMP_VOLUME, true, x);
    // The flight runs from 0 to 1, so at speed 2 it lasts half a second.
    jumpTime += frame::Delta() * speed;
    if (jumpTime >= 1) {
        SoundController::instance->PlaySound(Sounds::AnimalDrop, 1, true, x);
        // Time may overshoot, say from 0.98 to 1.01, so the creature is set on the exact target
        // instead of a point past it.
        Owner().SetPosition(end);
        return true;
    }
    Owner().SetPosition(World::Parabola(start, end, JUMP_HEIGHT, jumpTime));
    return false;
}
