#pragma once

#include <span>

#include "engine/core/math.h"
#include "pack/svg/sheet.h"

namespace rigs {

/// A corner of a triangle. As in a drawing, y points down in both.
struct EaselPoint {
    Vec2 position;
    Vec2 uv;
};

/// Paints textured triangles without a graphics driver, which a build machine may lack.
class Easel {
public:
    Easel(const svg::Box& box, float density);

    void Paint(const svg::Picture& picture, std::span<const EaselPoint> points, std::span<const uint16_t> indices,
               Vec4 tint);
    svg::Picture Finish() const;

private:
    svg::Box box;
    Vec2i size;
    /// Premultiplied, from 0 to 255.
    std::vector<Vec4> texels;
};

}  // namespace rigs
