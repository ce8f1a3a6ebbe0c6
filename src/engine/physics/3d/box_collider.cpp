/*
 * Scales the box's size by the node, turning negative products into positive sides.
 */
#include "engine/physics/3d/box_collider.h"

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

ColliderGeometry BoxCollider::MakeGeometry(Vec3 worldScale) const {
    return BoxGeometry{glm::abs(size * worldScale)};
}
