#include "engine/render/sprite_renderer.h"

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
        list.AddSprite(*sprite, Rect::FromCorners(area.Min() * Mirror(), area.Max() * Mirror()), color);
        return;
    }

    static SpriteShape shape;
    shape.Clear();
    if (mode == Mode::Sliced) shape.AddSliced(*sprite, area, 1 / PIXELS_PER_UNIT);
    if (mode == Mode::Tiled) shape.AddTiled(*sprite, area, 1 / PIXELS_PER_UNIT);
    if (mode == Mode::Filled) shape.AddFilled(*sprite, area, fillFrom, fillAmount);
    for (Vertex& vertex : shape.vertices) vertex.position *= Mirror();
    list.AddTriangles(sprite->texture.get(), shape.vertices, shape.indices, color);
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    if (!sprite) return Rect{};
    Rect area = Area();
    if (flipX) area.x = -area.Max().x;
    if (flipY) area.y = -area.Max().y;
    return area;
}

Rect SpriteRenderer::Area() const {
    const Vec2 natural = sprite->size / PIXELS_PER_UNIT;
    const Vec2 extent(size.x == 0 ? natural.x : size.x, size.y == 0 ? natural.y : size.y);
    return Rect::FromCorners(-sprite->pivot * extent, (1.0f - sprite->pivot) * extent);
}
