#include "engine/physics/2d/triangulate.h"

#include <algorithm>

namespace {

/// Positive when the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsClockwise(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

Triangle2D Corner(const std::vector<Vec2>& outline, size_t index) {
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

/// Whether cutting the corner off leaves the rest of the outline whole.
bool IsEar(const std::vector<Vec2>& outline, const Triangle2D& corner) {
    const Vec2& a = corner[0];
    const Vec2& b = corner[1];
    const Vec2& c = corner[2];
    const float turn = Turn(a, b, c);
    if (turn <= 0) return turn == 0;
    return std::ranges::none_of(outline, [&](Vec2 p) {
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

}  // namespace

std::vector<Triangle2D> Triangulate(std::vector<Vec2> outline) {
    if (IsClockwise(outline)) std::ranges::reverse(outline);
    std::vector<Triangle2D> triangles;
    while (outline.size() >= 3) {
        // An outline that crosses itself may have no ear; its last corner goes regardless.
        size_t ear = 0;
        while (ear + 1 < outline.size() && !IsEar(outline, Corner(outline, ear))) ++ear;
        const Triangle2D corner = Corner(outline, ear);
        if (Turn(corner[0], corner[1], corner[2]) > 0) triangles.push_back(corner);
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}
