#pragma once

#include "engine/scene/component.h"
#include "world/motion/pulse_timer.h"

class Graphic;
class SpriteRenderer;

/// Flashes a picture from one colour to another and back.
class LerpColor : public Component, public PulseTimer {
public:
    static void Describe(Type<LerpColor>& type);

    void StartLerp();
    void StartLerp(float delay);
    void StartCustomLerp(LerpState state, float speed, int count);
    /// Puts the start colour back.
    void EndLerp();
    void ApplyColor(Color color);

    LerpState lerpState = LerpState::Neutral;

private:
    void OnFrame() override;

    Color startColor;
    Color endColor{1, 0, 0, 1};
    Ref<Graphic> image;
    Ref<SpriteRenderer> sprite;
    float lerpSpeed = 5;
};
