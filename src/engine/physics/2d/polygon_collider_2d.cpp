#include "engine/physics/2d/polygon_collider_2d.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/2d/figure_2d.h"
#include "engine/render/sprite_renderer.h"

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints);
}

void PolygonCollider2D::SetPoints(Outline points) {
    SetOutlines({std::move(points)});
}

void PolygonCollider2D::SetOutlines(std::vector<Outline> value) {
    outlines = std::move(value);
    triangles.clear();
    for (const Outline& outline : outlines) std::ranges::copy(Triangulate(outline), std::back_inserter(triangles));
    MarkReshaped();
}

void PolygonCollider2D::FitToSprite() {
    const SpriteRenderer* renderer = Owner().Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return SetOutlines({});
    const Vec2 size = renderer->sprite->size;
    std::vector<Outline> fitted = renderer->sprite->outline;
    if (fitted.empty()) fitted = {{{0, 0}, {size.x, 0}, size, {0, size.y}}};

    const Rect area = *renderer->LocalBounds();
    for (Outline& outline : fitted) {
        for (Vec2& point : outline) {
            const Vec2 share = point / size;
            const Vec2 shown(renderer->flipX ? 1 - share.x : share.x, renderer->flipY ? 1 - share.y : share.y);
            point = area.Min() + shown * area.Size();
        }
    }
    SetOutlines(std::move(fitted));
}

void PolygonCollider2D::OnCreate() {
    if (Points().empty()) FitToSprite();
}

void PolygonCollider2D::AddShape(Figure2D& target, const Mat4& matrix) const {
    const Mat4 centred = glm::translate(matrix, Vec3(center, 0));
    for (const Triangle2D& triangle : triangles) target.AddConvex(centred, triangle);
}
