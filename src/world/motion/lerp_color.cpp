/*
 * Blends the colour of an image, a sprite or both on the shared pulse clock. Delay waits and then
 * hands over to Lerp, which pulses until lerpCount is reached; EndLerp then restores startColor
 * and goes back to Neutral.
 */
#include "world/motion/lerp_color.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

void LerpColor::Describe(Type<LerpColor>& type) {
    DescribePulse(type);
    type.Field("startColor", &LerpColor::startColor)
        .Field("endColor", &LerpColor::endColor)
        .Field("image", &LerpColor::image)
        .Field("sprite", &LerpColor::sprite)
        .Field("lerpSpeed", &LerpColor::lerpSpeed)
        .Field("lerpState", &LerpColor::lerpState)
        .Action("StartLerp", static_cast<void (LerpColor::*)()>(&LerpColor::StartLerp));
}

void LerpColor::StartLerp() {
    lerpState = LerpState::Lerp;
    Rewind();
}

void LerpColor::StartLerp(float delay) {
    lerpState = LerpState::Delay;
    Delay(delay);
    Rewind();
}

void LerpColor::StartCustomLerp(LerpState state, float speed, int count) {
    lerpState = state;
    lerpSpeed = speed;
    lerpCount = count;
}

void LerpColor::EndLerp() {
    lerpState = LerpState::Neutral;
    ApplyColor(startColor);
    Reset();
}

void LerpColor::ApplyColor(Color color) {
    // Either picture may be unset.
    if (image) image->color = color;
    if (sprite) sprite->color = color;
}

// States other than Lerp and Delay do nothing here.
void LerpColor::OnFrame() {
    if (lerpState == LerpState::Lerp) {
        Advance(lerpSpeed);
        // Tested after the clock has moved, so the final frame shows startColor and not one more
        // blend.
        if (IsUsedUp()) {
            EndLerp();
        } else {
            ApplyColor(Lerp(startColor, endColor, Blend()));
        }
    } else if (lerpState == LerpState::Delay && AdvanceDelay()) {
        StartLerp();
    }
}
