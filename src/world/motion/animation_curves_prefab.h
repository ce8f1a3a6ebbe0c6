#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

struct Template;

enum class AnimationCurves { Spring, BoomBox, CustomSpring };

/// Holds the response curves that buttons and growing things share (the template ui/curves).
class AnimationCurvesPrefab : public Component {
public:
    static void Describe(Type<AnimationCurvesPrefab>& type);

    /// The curve held by a template's root.
    static Curve CurveOf(const Template& holder, AnimationCurves type);

    const Curve& GetCurveByType(AnimationCurves type) const { return animationCurves.at(static_cast<size_t>(type)); }

private:
    std::vector<Curve> animationCurves;
};

/// Lays a curve's value on top of whatever scale a node has, a little smoothed.
class ScaleOffset {
public:
    void Follow(Node& node, float wanted);

private:
    float offset = 0;
    float velocity = 0;
};
