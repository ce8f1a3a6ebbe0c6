/*
 * Times a hand that shows the child where to tap. A hint first sits out its wait, then counts up
 * to a slightly random interval, and then asks HintManager for a turn. It plays its clip only if
 * that is granted, and starts a new interval either way. Only an enabled hint counts.
 */
#include "world/hints/hint.h"

#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/tween/clip_animator.h"
#include "world/hints/hint_manager.h"

namespace {

float Varied(float interval) {
    // The shift of up to two seconds either way keeps hints with equal intervals from falling into
    // step.
    return interval + static_cast<float>(rng::Int(-2, 2));
}

}  // namespace

void Hint::Describe(Type<Hint>& described) {
    described.Field("animator", &Hint::animator)
        .Field("animationClip", &Hint::animationClip)
        .Field("type", &Hint::type)
        .Field("state", &Hint::state)
        .Field("waitTime", &Hint::waitTime)
        .Field("repeatInterval", &Hint::repeatInterval)
        .Field("repeatIntervalTimer", &Hint::repeatIntervalTimer)
        .Action("Enable", &Hint::Enable)
        .Action("Disable", &Hint::Disable)
        .Action("ResetWaitTimer", &Hint::ResetWaitTimer)
        .Action("ResetRepeatTimer", &Hint::ResetRepeatTimer)
        .Action("DestroyHint", &Hint::DestroyHint);
}

void Hint::OnStart() {
    finalRepeatInterval = Varied(repeatInterval);
    if (state == HintState::Enable) HintManager::ManageHint(*this);
}

void Hint::OnDestroy() {
    HintManager::RemoveHint(*this);
}

void Hint::Init(HintType newType, float interval, float wait) {
    type = newType;
    if (interval != 0) finalRepeatInterval = Varied(interval);
    if (wait != 0) waitTime = wait;
    repeatIntervalTimer = repeatInterval;
}

void Hint::Enable() {
    // ManageHint takes out an earlier entry before it adds one, so enabling a hint twice does not
    // list it twice.
    HintManager::ManageHint(*this);
    state = HintState::Enable;
}

void Hint::ResetRepeatTimer() {
    repeatIntervalTimer = 0;
    finalRepeatInterval = Varied(repeatInterval);
}

void Hint::DestroyHint() {
    state = HintState::Destroy;
    Destroy();
}

void Hint::OnFrame() {
    // A hint of type HintOther never plays from here.
    if (state != HintState::Enable || type == HintType::HintOther) return;
    waitTimer += frame::Delta();
    // The wait is not restarted after a showing. From zeroed timers, a wait of 5 and an interval
    // of 10 give a first showing after about 15 seconds, and later ones about 10 apart.
    if (waitTimer < waitTime) return;
    repeatIntervalTimer += frame::Delta();
    if (repeatIntervalTimer < finalRepeatInterval) return;

    // This must be the last check, because a true answer already takes the turn and blocks the
    // other hints for a while.
    if (HintManager::CanShowHint(*this)) {
        animator->PlayClip(animationClip);
        HintManager::ResetHintTimers(type);
    }
    // A refused hint also starts over, so it tries again after a whole interval and not on the
    // next frame.
    ResetRepeatTimer();
}
