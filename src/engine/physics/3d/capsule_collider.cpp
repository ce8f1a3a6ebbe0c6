/*
 * Scales a capsule to its node, with the length following its axis and the radius the larger of
 * the other two scales, which keeps it round.
 */
#include "engine/physics/3d/capsule_collider.h"

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("length", &CapsuleCollider::length)
        .Field("axis", &CapsuleCollider::axis);
}

ColliderGeometry CapsuleCollider::MakeGeometry(Vec3 worldScale) const {
    const Vec3 growth = glm::abs(worldScale);
    const int along = std::clamp(static_cast<int>(axis), 0, 2);
    // Along Y, scales of (2, 1, 3) give 3.
    const float across = std::max(growth[(along + 1) % 3], growth[(along + 2) % 3]);
    return CapsuleGeometry{radius * across, length * growth[along], along};
}
