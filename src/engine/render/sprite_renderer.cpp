/*
 * Draws one picture about its node. Area() gives the rectangle round the pivot before any
 * mirroring. Draw then takes one of two paths: a simple quad, cut to the sprite's hull where that
 * pays, or triangles that SpriteShape builds. Flipping is applied to positions alone, so texture
 * coordinates stay as they were and the picture turns about the pivot.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/texture.h"

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("mode", &SpriteRenderer::mode)
        .Field("size", &SpriteRenderer::size)
        .Field("fillFrom", &SpriteRenderer::fillFrom)
        .Field("fillAmount", &SpriteRenderer::fillAmount);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    const Rect area = Area();
    if (mode == Mode::Simple) {
        const Rect mirrored = Rect::FromCorners(area.Min() * Mirror(), area.Max() * Mirror());
        if (!sprite->hull || !DrawCutToHull(list, mirrored)) list.AddSprite(*sprite, mirrored, color);
        return;
    }

    // Shared by all renderers to reuse its memory, so it must be cleared before each use.
    static SpriteShape shape;
    shape.Clear();
    if (mode == Mode::Sliced) shape.AddSliced(*sprite, area, 1 / PIXELS_PER_UNIT);
    if (mode == Mode::Tiled) shape.AddTiled(*sprite, area, 1 / PIXELS_PER_UNIT);
    if (mode == Mode::Filled) shape.AddFilled(*sprite, area, fillFrom, fillAmount);
    for (Vertex& vertex : shape.vertices) vertex.position *= Mirror();
    list.AddTriangles(sprite->texture.get(), shape.vertices, shape.indices, color);
}

bool SpriteRenderer::DrawCutToHull(DrawList& list, const Rect& area) const {
    const Vec2 texels = sprite->uv.Size() * Vec2(sprite->texture->Width(), sprite->texture->Height());
    const Vec2 pixels = list.PixelsPerUnit() * glm::abs(area.Size());
    // A cheap test with the unwidened hull: 100x100 pixels at a cover of 0.8 save 2000 and go on,
    // 60x60 save 720 and do not. An area of no size also leaves here, before the divisions below.
    if (pixels.x * pixels.y * (1 - sprite->hull->Cover()) < SpriteHull::LEAST_PIXELS_SAVED) return false;
    const float texelsAPixel = std::max(texels.x / pixels.x, texels.y / pixels.y);
    // A texture sent without its finest levels samples coarser ones.
    const auto leftOut = static_cast<float>(1 << sprite->texture->LeftOutLevels());
    const Vec2 margin = SpriteHull::MarginTexels(texelsAPixel * leftOut) / texels;

    static SpriteShape shape;
    static std::vector<uint16_t> fan;
    shape.Clear();
    fan.clear();
    const SpriteHull::Polygon hull = sprite->hull->Corners(margin);
    // The margin has widened the hull, so the saving is reckoned again.
    if (pixels.x * pixels.y * (1 - SpriteHull::Cover(hull)) < SpriteHull::LEAST_PIXELS_SAVED) return false;
    for (const Vec2& corner : std::span(hull.corners).first(hull.count)) {
        shape.vertices.push_back({area.Min() + area.Size() * corner, sprite->uv.Min() + sprite->uv.Size() * corner});
    }
    // The hull is convex, so a fan from corner 0 fills it: eight corners make six triangles.
    for (size_t corner = 2; corner < shape.vertices.size(); ++corner) {
        fan.insert(fan.end(), {0, static_cast<uint16_t>(corner - 1), static_cast<uint16_t>(corner)});
    }
    list.AddTriangles(sprite->texture.get(), shape.vertices, fan, color);
    return true;
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    if (!sprite) return Rect{};
    Rect area = Area();
    // An area from -1 to 3 becomes one from -3 to 1; the width stays.
    if (flipX) area.x = -area.Max().x;
    if (flipY) area.y = -area.Max().y;
    return area;
}

Rect SpriteRenderer::Area() const {
    const Vec2 natural = sprite->size / PIXELS_PER_UNIT;
    const Vec2 extent(size.x == 0 ? natural.x : size.x, size.y == 0 ? natural.y : size.y);
    return Rect::FromCorners(-sprite->pivot * extent, (1.0f - sprite->pivot) * extent);
}
