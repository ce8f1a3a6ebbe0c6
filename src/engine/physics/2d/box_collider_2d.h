#pragma once

#include "engine/physics/2d/collider_2d.h"

/// A rectangle along the node's axes.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 size{1};

private:
    void AddShape(Figure2D& target, const Mat4& matrix) const override;
    Vec2 Dimensions() const override { return size; }
};
