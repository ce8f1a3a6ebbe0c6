#pragma once

#include "world/motion/animation_curves_prefab.h"

/// Swells or sinks along a shared curve while it is held, and back again when let go.
class UIAnimatedButton : public Component {
public:
    static void Describe(Type<UIAnimatedButton>& type);

    /// A finger is down on it.
    bool clicked = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    std::shared_ptr<Template> curvesPrefab;
    AnimationCurves curve = AnimationCurves::Spring;
    float animationSpeed = 2;
    float amplitude = 1;

    Curve selectedCurve;
    float animationTime = 0;
    ScaleOffset offset;
};
