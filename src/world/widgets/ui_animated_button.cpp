/*
 * Runs `animationTime` up towards 1 while clicked and down towards 0 otherwise, and turns it into
 * a scale offset through the curve picked at creation.
 */
#include "world/widgets/ui_animated_button.h"

#include "engine/core/frame.h"
#include "engine/scene/template.h"

void UIAnimatedButton::Describe(Type<UIAnimatedButton>& type) {
    type.Field("curvesPrefab", &UIAnimatedButton::curvesPrefab)
        .Field("curve", &UIAnimatedButton::curve)
        .Field("animationSpeed", &UIAnimatedButton::animationSpeed)
        .Field("amplitude", &UIAnimatedButton::amplitude);
}

void UIAnimatedButton::OnCreate() {
    if (curvesPrefab) selectedCurve = AnimationCurvesPrefab::CurveOf(*curvesPrefab, curve);
}

void UIAnimatedButton::OnLateFrame() {
    animationTime = Clamp01(animationTime + frame::Delta() * (clicked ? animationSpeed : -animationSpeed));
    // The release reads the curve from its beginning too, rather than playing the press backwards:
    // at time 0.9 it takes the curve's value at 0.1 away from 1.
    const float depth = clicked ? selectedCurve.Evaluate(animationTime) : 1 - selectedCurve.Evaluate(1 - animationTime);
    offset.Follow(Owner(), depth * amplitude);
}
