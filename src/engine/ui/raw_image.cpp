#include "engine/ui/raw_image.h"

#include "engine/render/sprite_shapes.h"
#include "engine/render/texture.h"

namespace {

constexpr int CORNERS = 4;
constexpr float CORNER_DEGREES = 90;

/// The length of a screen pixel in a rectangle's own units.
float PixelLength(const UiRect& rect) {
    return glm::distance(rect.ScreenToLocal({0, 0}), rect.ScreenToLocal({1, 0}));
}

/// A fan from the middle to a rim, and around that a band that fades out, so that the curves show no steps. The radii
/// go anticlockwise from the top right, as the corners do here.
void AddRoundedRect(SpriteShape& shape, const Rect& area, const Vec4& radii, int cornerTriangles, float pixel) {
    shape.vertices.push_back({area.Center()});
    for (int corner = 0; corner < CORNERS; ++corner) {
        const float radius = radii[corner];
        const float fade = std::min(pixel, radius);
        const Vec2 reach = area.Size() / 2.0f - radius;
        const Vec2 centre = area.Center() + reach * glm::sign(Rotated({1, 1}, corner * CORNER_DEGREES));
        for (int step = 0; step <= cornerTriangles; ++step) {
            const Vec2 outwards =
                Rotated({1, 0}, (corner + static_cast<float>(step) / cornerTriangles) * CORNER_DEGREES);
            shape.vertices.push_back({centre + outwards * (radius - fade)});
            shape.vertices.push_back({centre + outwards * radius, {0, 0}, Color::White().WithAlpha(0)});
        }
    }

    const int rimPoints = CORNERS * (cornerTriangles + 1);
    for (int point = 0; point < rimPoints; ++point) {
        const int rim = 1 + 2 * point;
        const int next = 1 + 2 * ((point + 1) % rimPoints);
        for (const int index : {0, rim, next, rim, rim + 1, next + 1, rim, next + 1, next}) {
            shape.indices.push_back(static_cast<uint16_t>(index));
        }
    }
}

}  // namespace

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uv", &RawImage::uv)
        .Field("radius", &RawImage::radius)
        .Field("cornerTriangles", &RawImage::cornerTriangles);
}

std::optional<Vec2> RawImage::NativeSize() const {
    if (!texture) return std::nullopt;
    return texture->Size() * glm::abs(uv.Size());
}

void RawImage::Build(UiMesh& mesh) {
    const UiRect& rect = GetRect();
    const Rect& area = rect.Area();
    if (area.width <= 0 || area.height <= 0) return;
    // Top left, top right, bottom right, bottom left, as they are set.
    const Vec4 wanted = cornerRadii.value_or(Vec4(radius));
    if (glm::all(glm::lessThanEqual(wanted, Vec4(0)))) return mesh.AddQuad({texture.get()}, area, uv);

    static SpriteShape shape;
    shape.Clear();
    const float most = std::min(area.width, area.height) / 2;
    const Vec4 fitted = glm::clamp(Vec4(wanted[1], wanted[0], wanted[3], wanted[2]), Vec4(0), Vec4(most));
    AddRoundedRect(shape, area, fitted, std::clamp(cornerTriangles, 1, MOST_CORNER_TRIANGLES), PixelLength(rect));
    for (Vertex& vertex : shape.vertices) {
        vertex.uv = uv.Min() + (vertex.position - area.Min()) / area.Size() * uv.Size();
    }
    mesh.AddTriangles(texture.get(), shape.vertices, shape.indices);
}
