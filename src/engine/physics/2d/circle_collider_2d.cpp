#include "engine/physics/2d/circle_collider_2d.h"

#include "engine/physics/2d/figure_2d.h"

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::AddShape(Figure2D& target, const Mat4& matrix) const {
    target.AddCircle(matrix, center, radius);
}
