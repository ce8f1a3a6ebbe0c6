#pragma once

#include "engine/physics/2d/collider_2d.h"

/// A disc. It stays round, and grows with the larger of the node's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float radius = 0.5f;

private:
    void AddShape(Figure2D& target, const Mat4& matrix) const override;
    Vec2 Dimensions() const override { return Vec2(radius); }
};
