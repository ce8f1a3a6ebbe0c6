#pragma once

#include "engine/physics/3d/collider.h"

/// A rod with round ends, along one of the node's axes.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    /// From tip to tip.
    float length = 2;
    Axis axis = Axis::Y;

private:
    ColliderGeometry MakeGeometry(Vec3 worldScale) const override;
};
