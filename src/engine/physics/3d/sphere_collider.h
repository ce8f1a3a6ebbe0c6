#pragma once

#include "engine/physics/3d/collider.h"

/// A ball. It stays round, and grows with the node's largest scale.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float radius = 0.5f;

private:
    ColliderGeometry MakeGeometry(Vec3 worldScale) const override;
};
