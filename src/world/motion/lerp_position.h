#pragma once

#include "engine/scene/component.h"
#include "world/motion/pulse_timer.h"

class UiRect;

enum class LerpPositionState { Delay, Random, Fixed };

/// Sends a node out to random places and back again.
class LerpPosition : public Component, public PulseTimer {
public:
    static void Describe(Type<LerpPosition>& type);

    void StartWithDelay(float delay, LerpPositionState next);
    void StartRandomLerp();
    void StartDelayedLerp();

private:
    void OnFrame() override;

    Vec3 startPos{0};
    Vec3 endPos{0};
    /// The places lie within this rectangle's size, about the origin.
    Ref<UiRect> bounds;
    Ref<Node> obj;
    float lerpSpeed = 5;
    LerpPositionState lerpState = LerpPositionState::Delay;
    LerpPositionState nextLerpState = LerpPositionState::Delay;
};
