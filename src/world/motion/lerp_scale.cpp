/*
 * Drives a node's scale from one state switch in OnFrame: Lerp and RandomScale pulse on the shared
 * clock, CustomScale eases to endScale, and the curve states follow a stored curve. OnCreate takes
 * the node's scale as the base, OnEnable prepares the custom and curve states, and the Start
 * methods change the state later. Delay leads to RandomScale, not to Lerp. A finished pulse or
 * glide returns to Neutral, while the curve states stay as they are.
 */
#include "world/motion/lerp_scale.h"

#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/scene/template.h"

namespace {

constexpr float RANDOM_FACTOR = 0.2f;
constexpr float ARRIVED_WITHIN = 0.00001f;

}  // namespace

void LerpScale::Describe(Type<LerpScale>& type) {
    DescribePulse(type);
    type.Field("lerpState", &LerpScale::lerpState)
        .Field("scaleIncrease", &LerpScale::scaleIncrease)
        .Field("pulsateSpeed", &LerpScale::pulsateSpeed)
        .Field("customStartScale", &LerpScale::customStartScale)
        .Field("customEndScale", &LerpScale::customEndScale)
        .Field("customSpeed", &LerpScale::customSpeed)
        .Field("animationCurvePrefab", &LerpScale::animationCurvePrefab)
        .Field("curve", &LerpScale::curve)
        .Field("animationSpeed", &LerpScale::animationSpeed)
        .Field("amplitude", &LerpScale::amplitude)
        .Field("onComplete", &LerpScale::onComplete)
        .Action("StartLerp", static_cast<void (LerpScale::*)()>(&LerpScale::StartLerp));
}

void LerpScale::OnCreate() {
    startScale = Owner().LocalScale();
    endScale = startScale + scaleIncrease;
    // Read once here, because FollowCurve evaluates the curve every frame.
    if (animationCurvePrefab) selectedCurve = AnimationCurvesPrefab::CurveOf(*animationCurvePrefab, curve);
}

void LerpScale::OnEnable() {
    if (lerpState == LerpState::CustomScale) {
        startScale = customStartScale;
        endScale = customEndScale;
        Owner().SetLocalScale(startScale);
    } else if (lerpState == LerpState::ScaleToCurve || lerpState == LerpState::LoopToCurve) {
        delayTimer = 0;
        animationTime = 0;
        // Forgets what the curve had added, because the scale it was added to is gone: OnDisable
        // sets 1, and ScaleToCurve starts from 0 below.
        offset = {};
    }
    if (lerpState == LerpState::ScaleToCurve) {
        startScale = Vec3(0);
        Owner().SetLocalScale(startScale);
        isComplete = false;
    }
}

void LerpScale::OnDisable() {
    Owner().SetLocalScale(1);
}

void LerpScale::StartLerp() {
    lerpState = LerpState::Lerp;
    Rewind();
}

void LerpScale::StartLerp(float delay) {
    Owner().SetLocalScale(0);
    lerpState = LerpState::Delay;
    Delay(delay);
    Rewind();
}

void LerpScale::StartCustomLerp(LerpState state, float speed, int count, float increase, float delay) {
    lerpState = state;
    pulsateSpeed = speed;
    lerpCount = count;
    scaleIncrease = increase;
    // OnCreate worked this out from the old increase, so it has to be redone.
    endScale = startScale + increase;
    Delay(delay);
}

void LerpScale::StartCustomlerp(Vec3 start, Vec3 end, float delay) {
    lerpState = LerpState::CustomScale;
    startScale = start;
    endScale = end;
    delayTime = delay;
}

void LerpScale::StartRandomScaleLerp() {
    lerpState = LerpState::RandomScale;
    Rewind();
}

void LerpScale::EndLerp() {
    lerpState = LerpState::Neutral;
    Reset();
}

void LerpScale::OnFrame() {
    switch (lerpState) {
        case LerpState::Neutral: break;
        case LerpState::Lerp:
            // A delayTime of 0 passes at once, and a wait that is over stays over until delayTimer
            // is cleared.
            if (AdvanceDelay()) Pulse();
            break;
        case LerpState::Delay:
            if (AdvanceDelay()) StartRandomScaleLerp();
            break;
        case LerpState::RandomScale: Pulse(); break;
        case LerpState::CustomScale:
            if (AdvanceDelay()) Glide();
            break;
        case LerpState::ScaleToCurve:
        case LerpState::LoopToCurve:
            if (AdvanceDelay()) FollowCurve();
            break;
    }
}

void LerpScale::Pulse() {
    // Advance stands first in the condition because the clock must move in both pulsing states.
    if (Advance(pulsateSpeed) && lerpState == LerpState::RandomScale) {
        // Drawn only when a pulse ends, so the first one uses endScale as it was. With a base of 1
        // and an increase of 0.05, the new end lies between -0.21 and 0.21.
        endScale = (startScale + scaleIncrease) * rng::Real(-RANDOM_FACTOR, RANDOM_FACTOR);
    }
    if (IsUsedUp()) {
        EndLerp();
    } else {
        Owner().SetLocalScale(Lerp(startScale, endScale, Blend()));
    }
}

void LerpScale::Glide() {
    Vec3 velocity(customSpeed);
    Owner().SetLocalScale(SmoothDamp(Owner().LocalScale(), endScale, velocity, customSpeed, frame::Delta()));
    // Smoothing only closes in on the end, so arrival is judged by a small tolerance.
    if (glm::distance(Owner().LocalScale(), endScale) < ARRIVED_WITHIN) EndLerp();
}

void LerpScale::FollowCurve() {
    // At the default speed of 2 the curve takes half a second. Clamping lets the value at 1 be
    // used before the loop restarts or the actions run.
    animationTime = Clamp01(animationTime + frame::Delta() * animationSpeed);
    offset.Follow(Owner(), selectedCurve.Evaluate(animationTime) * amplitude);
    if (animationTime < 1) return;
    if (lerpState == LerpState::LoopToCurve) {
        animationTime = 0;
    } else if (!std::exchange(isComplete, true)) {
        // Runs once per enabling, as OnEnable clears isComplete. Later frames still follow the
        // curve's last value, which lets the smoothed offset settle.
        onComplete.Run(Owner());
    }
}
