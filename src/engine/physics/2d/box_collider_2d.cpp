#include "engine/physics/2d/box_collider_2d.h"

#include "engine/physics/2d/figure_2d.h"

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::AddShape(Figure2D& target, const Mat4& matrix) const {
    target.AddBox(matrix, center, size);
}
