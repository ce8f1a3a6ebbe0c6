/*
 * Rasterises textured triangles on the CPU. The constructor fixes the size in texels from the box
 * and the density, each Paint blends its triangles over what earlier calls left, and Finish rounds
 * the result to bytes. The order of the Paint calls therefore decides what lies on top.
 */
#include "pack/rig/easel.h"

namespace rigs {
namespace {

Vec4 Texel(const svg::Picture& picture, int x, int y) {
    // Beyond its border a picture is transparent, so samples there fade out instead of repeating
    // the edge.
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return Vec4(0);
    const uint8_t* texel = &picture.texels[(static_cast<size_t>(y) * picture.width + x) * 4];
    return {texel[0], texel[1], texel[2], texel[3]};
}

Vec4 Sample(const svg::Picture& picture, Vec2 uv) {
    // Texel centres lie at halves, hence the shift: a point at 3.0 becomes 2.5 and mixes texels 2
    // and 3 equally.
    const Vec2 point = uv * Vec2(picture.width, picture.height) - 0.5f;
    const Vec2i corner = glm::floor(point);
    const Vec2 share = glm::fract(point);
    const auto row = [&](int y) {
        return glm::mix(Texel(picture, corner.x, y), Texel(picture, corner.x + 1, y), share.x);
    };
    return glm::mix(row(corner.y), row(corner.y + 1), share.y);
}

}  // namespace

Easel::Easel(const svg::Box& box, float density)
    : box(box), size(glm::round(box.size * density)), texels(static_cast<size_t>(size.x) * size.y, Vec4(0)) {}

void Easel::Paint(const svg::Picture& picture, std::span<const EaselPoint> points, std::span<const uint16_t> indices,
                  Vec4 tint) {
    constexpr float EDGE_TOLERANCE = 1e-4f;
    tint = glm::clamp(tint, 0.f, 1.f);
    // The colour is multiplied by its alpha to suit premultiplied texels: (1, 0.5, 0, 0.5) becomes
    // (0.5, 0.25, 0, 0.5).
    tint = {Vec3(tint) * tint.a, tint.a};
    // Neighbouring triangles both claim the texels on their shared edge.
    std::vector<bool> painted(texels.size());
    const auto onEasel = [&](const EaselPoint& point) { return (point.position - box.corner) / box.size * Vec2(size); };

    for (size_t first = 0; first < indices.size(); first += 3) {
        const EaselPoint& a = points[indices[first]];
        const EaselPoint& b = points[indices[first + 1]];
        const EaselPoint& c = points[indices[first + 2]];
        const glm::mat2 sides(onEasel(b) - onEasel(a), onEasel(c) - onEasel(a));
        // A triangle without area has no inverse and covers nothing.
        if (glm::determinant(sides) == 0) continue;
        const glm::mat2 toShares = glm::inverse(sides);
        // These bounds only limit the work; the test on the shares decides what is inside.
        const Vec2i low = glm::max(glm::min(onEasel(a), glm::min(onEasel(b), onEasel(c))), 0.f);
        const Vec2i high = glm::min(glm::max(onEasel(a), glm::max(onEasel(b), onEasel(c))), Vec2(size - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const size_t at = static_cast<size_t>(y) * size.x + x;
                const Vec2 shares = toShares * (Vec2(x, y) + 0.5f - onEasel(a));
                // The shares are the weights of b and c, and the remainder is that of a; a
                // negative one means outside. The tolerance keeps rounding from leaving gaps along
                // shared edges.
                if (painted[at] || std::min({shares.x, shares.y, 1 - shares.x - shares.y}) < -EDGE_TOLERANCE) continue;
                const Vec4 paint = Sample(picture, a.uv + (b.uv - a.uv) * shares.x + (c.uv - a.uv) * shares.y) * tint;
                // An alpha of 51 leaves 80% of what was there.
                texels[at] = paint + texels[at] * (1 - paint.a / 255);
                painted[at] = true;
            }
        }
    }
}

svg::Picture Easel::Finish() const {
    svg::Picture picture{box, size.x, size.y, {}};
    for (const Vec4& texel : texels) {
        for (int part = 0; part < 4; ++part) picture.texels.push_back(static_cast<uint8_t>(std::lround(texel[part])));
    }
    return picture;
}

}  // namespace rigs
