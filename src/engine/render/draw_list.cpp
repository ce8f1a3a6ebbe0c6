/*
 * Builds vertices, indices and batches from shapes given in local space. The transform, material
 * and clip are state that later Add calls use, so they must be set before the shapes they concern.
 * Each shape first gets a page from UseTexture, which joins the last batch or opens a new one, and
 * then writes its vertices in world space with packed colours. Earlier batches are never reopened,
 * so shapes keep the order in which they were added.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
    SetTransform(Mat4(1));
    SetMaterial(nullptr);
    SetClip(std::nullopt);
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    right = localToWorld[0];
    up = localToWorld[1];
    origin = localToWorld[3];
}

void DrawList::SetMaterial(const Material* newMaterial) {
    material = newMaterial;
    // The blend is copied here, while the material's colour, texture and stencil are read as
    // shapes are added, so the material must stay alive until then.
    blend = material ? material->blend : Blend::Normal;
}

void DrawList::SetClip(const std::optional<Rect>& world) {
    // Clip numbers start at 1, and 0 means no clip. A rectangle equal to the last one stored is
    // reused: setting A, none and A again gives 1, 0 and 1.
    if (world && (clips.empty() || clips.back() != *world)) clips.push_back(*world);
    clip = world ? static_cast<uint32_t>(clips.size()) : 0;
}

float DrawList::PixelsPerUnit() const {
    return pixelsPerWorldUnit * std::min(glm::length(right), glm::length(up));
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> corners,
                            std::span<const uint16_t> triangles, Color tint) {
    if (triangles.empty() || IsInvisible(tint)) return;
    // Must run before this shape's indices are added, since a new batch takes the present count of
    // indices as its start.
    const uint32_t page = UseTexture(texture);
    const auto first = static_cast<uint32_t>(vertices.size());
    // The corners of a shape mostly share one colour, and packing costs more than comparing.
    Color packedColor;
    glm::u8vec4 packed{};
    bool hasPacked = false;
    for (const Vertex& corner : corners) {
        if (!hasPacked || corner.color != packedColor) {
            packedColor = corner.color;
            packed = Pack(corner.color * tint);
            hasPacked = true;
        }
        vertices.push_back({ToWorld(corner.position), corner.uv, packed, page});
    }
    // The triangles count corners from 0 within the shape. With 8 vertices already in the list,
    // corner 2 becomes index 10.
    for (const uint16_t corner : triangles) indices.push_back(first + corner);
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
    if (IsInvisible(color)) return;
    const uint32_t page = UseTexture(texture);
    const auto first = static_cast<uint32_t>(vertices.size());
    const glm::u8vec4 packed = Pack(color);
    const Vec2 corner = ToWorld(area.Min());
    const Vec2 across = right * area.width;
    const Vec2 upwards = up * area.height;
    vertices.push_back({corner, uv.Min(), packed, page});
    vertices.push_back({corner + across, {uv.x + uv.width, uv.y}, packed, page});
    vertices.push_back({corner + across + upwards, uv.Max(), packed, page});
    vertices.push_back({corner + upwards, {uv.x, uv.y + uv.height}, packed, page});
    for (const uint32_t offset : QUAD_INDICES) indices.push_back(first + offset);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    AddQuad(sprite.texture.get(), area, sprite.uv, color);
}

bool DrawList::IsInvisible(Color color) const {
    // Zero alpha can still change the picture when the blend replaces what lies below, or when the
    // material's own shader decides the colour.
    return color.a <= 0 && blend != Blend::Replace && !(material && material->shader);
}

uint32_t DrawList::UseTexture(const Texture* texture) {
    if (!texture) texture = (material && material->texture ? material->texture : Texture::White()).get();
    Batch next{.material = material && material->shader ? material : nullptr,
               .blend = blend == Blend::Add ? Blend::Normal : blend,
               .stencil = material ? material->stencil : Stencil{},
               .clip = clip,
               .firstIndex = static_cast<uint32_t>(indices.size())};
    if (!batches.empty()) {
        Batch& last = batches.back();
        const bool sameState = last.material == next.material && last.blend == next.blend &&
                               last.stencil == next.stencil && last.clip == next.clip;
        if (sameState) {
            // While pages are free and no shader is set, textures A, B and A in the same state
            // give pages 0, 1 and 0 within one batch.
            const auto used = std::span(last.pages).first(last.pageCount);
            if (const auto found = std::ranges::find(used, texture); found != used.end()) {
                return static_cast<uint32_t>(found - used.begin());
            }
            // A material's own shader samples one texture only.
            if (!last.material && last.pageCount < MAX_PAGES) {
                last.pages[last.pageCount] = texture;
                return static_cast<uint32_t>(last.pageCount++);
            }
        }
    }
    next.pages[0] = texture;
    next.pageCount = 1;
    batches.push_back(next);
    return 0;
}

glm::u8vec4 DrawList::Pack(Color color) const {
    // Multiplied before clamping, so a level of 2 under a material level of 0.5 comes out as 1.
    if (material) color = color * material->color;
    const float alpha = Clamp01(color.a);
    const auto toByte = [](float level) { return static_cast<uint8_t>(std::lround(Clamp01(level) * 255)); };
    // With premultiplied alpha, light that covers nothing is simply added.
    const float coverage = blend == Blend::Add ? 0 : alpha;
    // Red at alpha 0.5 packs to (128, 0, 0, 128), or to (128, 0, 0, 0) with Blend::Add.
    return {toByte(Clamp01(color.r) * alpha), toByte(Clamp01(color.g) * alpha), toByte(Clamp01(color.b) * alpha),
            toByte(coverage)};
}
