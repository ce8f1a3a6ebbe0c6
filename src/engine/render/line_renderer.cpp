#include "engine/render/line_renderer.h"

#include "engine/render/sprite_shapes.h"
#include "engine/render/texture.h"

namespace {

constexpr int DISC_TEXELS = 32;
/// The clear rim round the disc keeps its edge soft in the smaller mipmaps.
constexpr float DISC_RADIUS = 8;
/// How far a sharp corner may stick out, in widths.
constexpr float MITRE_LIMIT = 2;

/// The ends of a line are the halves of this disc, and its length is the middle column, stretched.
const Texture& Disc() {
    static const Texture disc = [] {
        Image image(DISC_TEXELS, DISC_TEXELS);
        for (int y = 0; y < DISC_TEXELS; ++y) {
            for (int x = 0; x < DISC_TEXELS; ++x) {
                const float distance = glm::length(Vec2(x, y) + 0.5f - DISC_TEXELS / 2.0f);
                image.At(x, y) = Pixel::From(Color::White().WithAlpha(DISC_RADIUS + 0.5f - distance));
            }
        }
        return Texture(std::move(image));
    }();
    return disc;
}

/// Adds the two vertices across the line at `middle`, and joins them to the two before.
void AddRung(SpriteShape& strip, Vec2 middle, Vec2 along, float u, Color color) {
    const Vec2 side(-along.y, along.x);
    strip.vertices.push_back({middle - side, {u, 0}, color});
    strip.vertices.push_back({middle + side, {u, 1}, color});
    const int first = static_cast<int>(strip.vertices.size()) - 4;
    if (first < 0) return;
    for (const int corner : {0, 1, 2, 2, 1, 3}) strip.indices.push_back(static_cast<uint16_t>(first + corner));
}

Vec2 Mitre(Vec2 arriving, Vec2 leaving) {
    const Vec2 between = Normalized(arriving + leaving);
    const float narrowing = std::max(glm::dot(between, arriving), glm::dot(between, leaving));
    return between / std::max(narrowing, 1 / MITRE_LIMIT);
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("width", &LineRenderer::width)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2) return;
    const float reach = width / 2 * (DISC_TEXELS / 2.0f) / DISC_RADIUS;
    const size_t last = points.size() - 1;
    const auto direction = [&](size_t from) { return Normalized(Vec2(points[from + 1] - points[from])); };

    static SpriteShape strip;
    strip.Clear();
    AddRung(strip, Vec2(points[0]) - direction(0) * reach, direction(0) * reach, 0, startColor);
    for (size_t index = 0; index <= last; ++index) {
        const Vec2 along = Mitre(direction(std::max<size_t>(index, 1) - 1), direction(std::min(index, last - 1)));
        const Color color = Lerp(startColor, endColor, static_cast<float>(index) / static_cast<float>(last));
        AddRung(strip, points[index], along * reach, 0.5f, color);
    }
    AddRung(strip, Vec2(points[last]) + direction(last - 1) * reach, direction(last - 1) * reach, 1, endColor);

    if (worldSpace) list.SetTransform(Mat4(1));
    list.AddTriangles(&Disc(), strip.vertices, strip.indices);
}
