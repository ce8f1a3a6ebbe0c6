#include "minigames/coloring/coloring_part.h"

#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"

namespace {

/// Later regions lie in front, so that a touch finds the one that is seen.
constexpr float DEPTH_PER_REGION = -0.1f;
/// The brush's edge fades over so many texels, so that a line is smooth without a halo.
constexpr float SOFT_EDGE = 1.2f;
/// Corners on each half circle of a stroke's end.
constexpr int END_CORNERS = 16;

/// The outline of a stroke: half a circle round each end, joined by straight sides.
std::vector<Vec2> Stadium(Vec2 from, Vec2 to, float radius) {
    const Vec2 span = to - from;
    const float along = glm::length(span) > 1e-4f ? std::atan2(span.y, span.x) : 0;
    std::vector<Vec2> corners;
    const auto halfCircle = [&](Vec2 centre, float start) {
        for (int i = 0; i <= END_CORNERS; ++i) {
            const float angle = start + std::numbers::pi_v<float> * static_cast<float>(i) / END_CORNERS;
            corners.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    };
    halfCircle(to, along - std::numbers::pi_v<float> / 2);
    halfCircle(from, along + std::numbers::pi_v<float> / 2);
    return corners;
}

}  // namespace

void ColoringPart::Describe(Type<ColoringPart>& type) {
    type.Field("rend", &ColoringPart::rend);
}

void ColoringPart::OnCreate() {
    if (!rend) rend = Owner().Require<SpriteRenderer>();
}

void ColoringPart::OnStart() {
    Vec3 position = Owner().LocalPosition();
    position.z = static_cast<float>(Owner().SiblingIndex()) * DEPTH_PER_REGION;
    Owner().SetLocalPosition(position);

    const Vec2 texels = glm::ceil(rend->sprite->size);
    rt = std::make_shared<RenderTexture>(static_cast<int>(texels.x), static_cast<int>(texels.y));
    rt->Clear(Color::White());
    rend->OwnMaterial().Set("_ColorTex", rt);
}

void ColoringPart::OnLateFrame() {
    const Rect area = Area();
    rend->OwnMaterial().Set("_Area", Vec4(area.x, area.y, area.width, area.height));
}

Rect ColoringPart::Area() const {
    const Rect local = rend->sprite->LocalRect();
    const Vec2 at = Owner().Position();
    return {local.x + at.x, local.y + at.y, local.width, local.height};
}

Vec2 ColoringPart::ToTexels(Vec2 world) const {
    const Rect area = Area();
    return (world - Vec2(area.x, area.y)) / Vec2(area.width, area.height) * Vec2(rt->Size());
}

void ColoringPart::Fill(Color color) {
    rt->Clear(color);
}

void ColoringPart::Stroke(Vec2 from, Vec2 to, float width, Color color) {
    const float radius = width / 2;
    const std::vector<Vec2> inner = Stadium(ToTexels(from), ToTexels(to), radius - SOFT_EDGE / 2);
    const std::vector<Vec2> outer = Stadium(ToTexels(from), ToTexels(to), radius + SOFT_EDGE / 2);
    const Color clear = color.WithAlpha(0);

    // A fan over the solid middle, and a strip round it that fades out.
    std::vector<Vertex> corners;
    std::vector<uint16_t> triangles;
    const auto count = static_cast<uint16_t>(inner.size());
    corners.reserve(inner.size() + outer.size());
    for (const Vec2& corner : inner) corners.push_back({corner, {0, 0}, color});
    for (const Vec2& corner : outer) corners.push_back({corner, {0, 0}, clear});
    for (uint16_t i = 1; i + 1 < count; ++i) triangles.insert(triangles.end(), {0, i, static_cast<uint16_t>(i + 1)});
    for (uint16_t i = 0; i < count; ++i) {
        const auto next = static_cast<uint16_t>((i + 1) % count);
        triangles.insert(triangles.end(), {i, static_cast<uint16_t>(count + i), static_cast<uint16_t>(count + next)});
        triangles.insert(triangles.end(), {i, static_cast<uint16_t>(count + next), next});
    }
    DrawList list;
    list.AddTriangles(nullptr, corners, triangles);
    rt->Draw(list);
}
