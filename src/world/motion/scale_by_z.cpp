/*
 * Sets the node's scale from its world z on creation and in each frame, replacing any scale set
 * elsewhere.
 */
#include "world/motion/scale_by_z.h"

namespace {

constexpr float SHRINK_PER_UNIT = 0.025f;
constexpr float DEPTH_NUDGE = 0.0001f;

}  // namespace

void ScaleByZ::Describe(Type<ScaleByZ>& type) {
    type.Field("scaleMultiplier", &ScaleByZ::scaleMultiplier).Field("incrementOffset", &ScaleByZ::incrementOffset);
}

float ScaleByZ::ScaleAtZ(float z) {
    // Gives 1 at z 0, 0.75 at z 10 and 0 at z 40.
    return 1 - z * SHRINK_PER_UNIT;
}

void ScaleByZ::OnStart() {
    // The count is shared between instances: starting from 0, the third node moves by 0.0002.
    if (incrementOffset) Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, 0, offs++ * DEPTH_NUDGE));
}

void ScaleByZ::Scale() {
    const Vec3 scale(scaleMultiplier * ScaleAtZ(Owner().Position().z));
    if (scale != Owner().LocalScale()) Owner().SetLocalScale(scale);
}
