#pragma once

#include "engine/physics/3d/collider.h"

/// A box along the node's axes.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 size{1};

private:
    ColliderGeometry MakeGeometry(Vec3 worldScale) const override;
};
