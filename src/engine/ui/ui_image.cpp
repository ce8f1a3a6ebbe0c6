/*
 * Turns an image's rectangle into triangles. `Build` picks a shape by mode and sprite, collects it
 * in a shared scratch shape, then hands it to the mesh with the sprite's texture. Without a
 * sprite, a plain white one stands in.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/texture.h"

namespace {

constexpr Rect WHOLE{0, 0, 1, 1};

/// The largest rectangle of the picture's shape inside `area`, pushed towards the pivot.
Rect FitInside(const Rect& area, Vec2 picture, Vec2 pivot) {
    // The smaller ratio makes both sides fit. A 200 by 100 picture in a 100 by 100 area scales by
    // 0.5 to 100 by 50; a pivot of 0.5 leaves 25 free below and above.
    const Vec2 size = picture * std::min(area.width / picture.x, area.height / picture.y);
    const Vec2 corner = area.Min() + (area.Size() - size) * pivot;
    return Rect::FromCorners(corner, corner + size);
}

const Sprite& PlainSprite() {
    static const auto plain = Sprite::FromTexture(Texture::White());
    return *plain;
}

bool HasBorder(const Sprite& sprite) {
    return sprite.border.left + sprite.border.bottom + sprite.border.right + sprite.border.top > 0;
}

}  // namespace

void UiImage::Describe(Type<UiImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UiImage::sprite)
        .Field("mode", &UiImage::mode)
        .Field("pixelScale", &UiImage::pixelScale)
        .Field("fillFrom", &UiImage::fillFrom)
        .Field("fillAmount", &UiImage::fillAmount);
}

std::optional<Vec2> UiImage::NativeSize() const {
    if (!sprite) return std::nullopt;
    return sprite->size;
}

void UiImage::Build(UiMesh& mesh) {
    const UiRect& rect = GetRect();
    const Rect& area = rect.Area();
    if (area.width <= 0 || area.height <= 0) return;

    // One shape serves every image, so it must be emptied first, and two builds must not run at
    // once.
    static SpriteShape shape;
    shape.Clear();
    const Sprite& shown = sprite ? *sprite : PlainSprite();
    if (mode == Mode::Filled) {
        shape.AddFilled(shown, area, fillFrom, Clamp01(fillAmount));
    } else if (sprite && mode == Mode::Tiled) {
        shape.AddTiled(shown, area, pixelScale);
    } else if (sprite && mode == Mode::KeepAspect) {
        shape.AddPart(shown, FitInside(area, shown.size, rect.Pivot()), WHOLE);
    } else if (mode == Mode::Auto && HasBorder(shown)) {
        shape.AddSliced(shown, area, pixelScale);
    } else {
        // Tiling and keeping the aspect also end here when there is no sprite.
        shape.AddPart(shown, area, WHOLE);
    }
    mesh.AddTriangles(shown.texture.get(), shape.vertices, shape.indices);
}
