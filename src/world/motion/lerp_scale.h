#pragma once

#include "engine/scene/action_list.h"
#include "world/motion/animation_curves_prefab.h"
#include "world/motion/pulse_timer.h"

/// Pulses its node's scale, glides it to a size, or lets it follow one of the shared curves.
class LerpScale : public Component, public PulseTimer {
public:
    static void Describe(Type<LerpScale>& type);

    void StartLerp();
    /// Vanishes, and after the delay twinkles in random sizes.
    void StartLerp(float delay);
    void StartCustomLerp(LerpState state, float speed, int count, float increase, float delay);
    /// Glides to `end`.
    void StartCustomlerp(Vec3 start, Vec3 end, float delay);
    void StartRandomScaleLerp();
    /// Leaves the scale where it is.
    void EndLerp();

    LerpState lerpState = LerpState::Neutral;
    /// `ScaleToCurve` has reached the curve's end.
    bool isComplete = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Pulse();
    void Glide();
    void FollowCurve();

    float scaleIncrease = 0.05f;
    float pulsateSpeed = 5;
    Vec3 startScale{1};
    Vec3 endScale{1};

    Vec3 customStartScale{0};
    Vec3 customEndScale{0};
    float customSpeed = 0;

    std::shared_ptr<Template> animationCurvePrefab;
    AnimationCurves curve = AnimationCurves::Spring;
    float animationSpeed = 2;
    float amplitude = 1;
    ActionList onComplete;
    Curve selectedCurve;
    float animationTime = 0;
    ScaleOffset offset;
};
