/*
 * Plane geometry on the x and y parts of a matrix, for bounds, touches and rounded corners.
 */
#include "engine/ui/plane.h"

Rect BoxAround(const Rect& rect, const Mat4& matrix) {
    const Vec2 middle(matrix * Vec4(rect.Center(), 0, 1));
    // The reaches of both sides add up: a 4 by 2 rectangle turned by 90 degrees gives (0, 4) + (2,
    // 0), halved to (1, 2).
    const Vec2 half = (glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height)) / 2.0f;
    return Rect::FromCorners(middle - half, middle + half);
}

std::optional<Vec2> Unproject(Vec2 point, const Mat4& matrix) {
    constexpr float FLAT = 1e-20f;
    const glm::mat2 axes(matrix);
    if (std::abs(glm::determinant(axes)) < FLAT) return std::nullopt;
    return glm::inverse(axes) * (point - Vec2(matrix[3]));
}

float DistanceOutside(const Rect& rect, float radius, Vec2 point) {
    // Measured from the corner circles' centres: for a 10 by 10 rectangle with radius 2, its sharp
    // corner gives (2, 2), so 2.83 - 2 = 0.83 outside.
    const Vec2 beyond = glm::abs(point - rect.Center()) - rect.Size() / 2.0f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}
