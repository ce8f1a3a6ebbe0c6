#include "engine/render/sprite_hull.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace {

/// Cutting the corners off a quad costs six more triangles, which pay only for a worthwhile saving.
constexpr float MOST_WORTH_CUTTING = 0.95f;
/// The level of detail that software GL works out may be somewhat coarser than the footprint says.
constexpr float FOOTPRINT_SLACK = 1.5f;
/// Keeps the edge clear of rounding in the rasteriser and the filter's weights.
constexpr float ROUNDING_TEXELS = 0.25f;

/// Keeps the part of a convex polygon where `side` is at most 0. Each cut adds one corner at most.
template <class Side>
SpriteHull::Polygon Cut(const SpriteHull::Polygon& polygon, Side side) {
    SpriteHull::Polygon kept;
    for (size_t index = 0; index < polygon.count; ++index) {
        const Vec2 from = polygon.corners[index];
        const Vec2 to = polygon.corners[(index + 1) % polygon.count];
        const float fromSide = side(from);
        const float toSide = side(to);
        if (fromSide <= 0) kept.corners[kept.count++] = from;
        if ((fromSide < 0 && toSide > 0) || (fromSide > 0 && toSide < 0)) {
            kept.corners[kept.count++] = from + (to - from) * (fromSide / (fromSide - toSide));
        }
    }
    return kept;
}

float Area(const SpriteHull::Polygon& polygon) {
    float twice = 0;
    for (size_t index = 0; index < polygon.count; ++index) {
        const Vec2 from = polygon.corners[index];
        const Vec2 to = polygon.corners[(index + 1) % polygon.count];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

std::optional<SpriteHull> SpriteHull::Of(Vec2i texels, const std::function<uint8_t(int x, int y)>& cover) {
    const Vec2 step = 1.0f / Vec2(texels);
    SpriteHull hull{.left = 1,
                    .bottom = 1,
                    .right = 0,
                    .top = 0,
                    .lowSum = 2,
                    .highSum = 0,
                    .lowDifference = 1,
                    .highDifference = -1};
    bool anything = false;
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            if (cover(x, y) == 0) continue;
            anything = true;
            // The whole of the texel's square, since filtering spreads it.
            const Vec2 low = Vec2(x, y) * step;
            const Vec2 high = low + step;
            hull.left = std::min(hull.left, low.x);
            hull.bottom = std::min(hull.bottom, low.y);
            hull.right = std::max(hull.right, high.x);
            hull.top = std::max(hull.top, high.y);
            hull.lowSum = std::min(hull.lowSum, low.x + low.y);
            hull.highSum = std::max(hull.highSum, high.x + high.y);
            hull.lowDifference = std::min(hull.lowDifference, low.x - high.y);
            hull.highDifference = std::max(hull.highDifference, high.x - low.y);
        }
    }
    if (!anything || hull.Cover() > MOST_WORTH_CUTTING) return std::nullopt;
    return hull;
}

float SpriteHull::MarginTexels(float texelsAPixel) {
    // The level that GL samples, with the standard shader's bias of half a level and the nearest level chosen.
    const float footprint = texelsAPixel * FOOTPRINT_SLACK;
    const int level = texelsAPixel <= 0 ? Texture::SMALLEST_MIPMAP_LEVEL
                      : footprint <= 2  ? 0
                                        : std::min(static_cast<int>(std::ceil(std::log2(footprint))) - 1,
                                                   Texture::SMALLEST_MIPMAP_LEVEL);
    const auto texelsOfLevel = static_cast<float>(1 << level);
    // A texel of that level starts up to one less than its width before the finest texel that it covers.
    return texelsOfLevel - 1 + texelsOfLevel / 2 + ROUNDING_TEXELS;
}

SpriteHull::Polygon SpriteHull::Corners(Vec2 margin) const {
    const Vec2 low = glm::max(Vec2(left, bottom) - margin, Vec2(0));
    const Vec2 high = glm::min(Vec2(right, top) + margin, Vec2(1));
    Polygon corners{.corners = {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, .count = 4};
    const float wider = margin.x + margin.y;
    corners = Cut(corners, [&](Vec2 point) { return lowSum - wider - (point.x + point.y); });
    corners = Cut(corners, [&](Vec2 point) { return point.x + point.y - (highSum + wider); });
    corners = Cut(corners, [&](Vec2 point) { return lowDifference - wider - (point.x - point.y); });
    corners = Cut(corners, [&](Vec2 point) { return point.x - point.y - (highDifference + wider); });
    return corners;
}

float SpriteHull::Cover(const Polygon& polygon) {
    return Area(polygon);
}
