#pragma once

#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/triangulate.h"

/// The inside of closed outlines, which may be concave. Created without `points`, it fits its node's sprite.
class PolygonCollider2D : public Collider2D {
public:
    using Outline = std::vector<Vec2>;

    static void Describe(Type<PolygonCollider2D>& type);

    /// Its first outline.
    Outline Points() const { return outlines.empty() ? Outline() : outlines.front(); }
    void SetPoints(Outline points);
    void SetOutlines(std::vector<Outline> value);
    /// Takes the outline of the picture that its node's `SpriteRenderer` shows now, or the picture's rectangle when
    /// it was not traced (see `data-solid` in content/art/README.md).
    void FitToSprite();

private:
    void OnCreate() override;
    void AddShape(Figure2D& target, const Mat4& matrix) const override;

    std::vector<Outline> outlines;
    std::vector<Triangle2D> triangles;
};
