#pragma once

#include "engine/physics/2d/collider_2d.h"

/// An open line through points, solid from both sides: the top of a terrain, say. It has no inside.
class EdgeCollider2D : public Collider2D {
public:
    static void Describe(Type<EdgeCollider2D>& type);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);

private:
    void AddShape(Figure2D& target, const Mat4& matrix) const override;

    std::vector<Vec2> points;
};
