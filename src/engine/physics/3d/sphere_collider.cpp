/*
 * Describes the ball's radius and turns it into world-sized geometry: radius 0.5 at scale (1, -3,
 * 2) gives 1.5.
 */
#include "engine/physics/3d/sphere_collider.h"

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

ColliderGeometry SphereCollider::MakeGeometry(Vec3 worldScale) const {
    const Vec3 growth = glm::abs(worldScale);
    return SphereGeometry{radius * std::max({growth.x, growth.y, growth.z})};
}
