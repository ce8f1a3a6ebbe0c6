/*
 * Reads shared curves straight out of a template's data, and eases a curve's value onto a node's
 * scale.
 */
#include "world/motion/animation_curves_prefab.h"

#include "engine/core/frame.h"
#include "engine/scene/template.h"

namespace {

constexpr float SMOOTH_TIME = 0.02f;

}  // namespace

void AnimationCurvesPrefab::Describe(Type<AnimationCurvesPrefab>& type) {
    type.Field("animationCurves", &AnimationCurvesPrefab::animationCurves);
}

Curve AnimationCurvesPrefab::CurveOf(const Template& holder, AnimationCurves type) {
    AnimationCurvesPrefab curves;
    const Value& listed = holder.root["components"]["AnimationCurvesPrefab"]["animationCurves"];
    Codec<std::vector<Curve>>::Read(listed, curves.animationCurves, {});
    return curves.GetCurveByType(type);
}

void ScaleOffset::Follow(Node& node, float wanted) {
    const float before = offset;
    offset = SmoothDamp(offset, wanted, velocity, SMOOTH_TIME, frame::Delta());
    // Adds only the change since the last call, so scaling done by others is kept: moving from 0.1
    // to 0.15 adds 0.05 to each axis.
    if (offset != before) node.SetLocalScale(node.LocalScale() + (offset - before));
}
