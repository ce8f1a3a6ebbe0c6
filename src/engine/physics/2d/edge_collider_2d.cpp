#include "engine/physics/2d/edge_collider_2d.h"

#include "engine/physics/2d/figure_2d.h"

void EdgeCollider2D::Describe(Type<EdgeCollider2D>& type) {
    type.Base<Collider2D>().Property("points", &EdgeCollider2D::Points, &EdgeCollider2D::SetPoints);
}

void EdgeCollider2D::AddShape(Figure2D& target, const Mat4& matrix) const {
    for (size_t i = 1; i < points.size(); ++i) target.AddSegment(matrix, points[i - 1] + center, points[i] + center);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    MarkReshaped();
}
