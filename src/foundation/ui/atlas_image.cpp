/*
 * Resolves a picture by its short name within the atlas, and does so again whenever the name or
 * the atlas changes, so the two may be set in either order.
 */
#include "foundation/ui/atlas_image.h"

namespace {

std::string ShortName(const std::shared_ptr<Sprite>& sprite) {
    const std::string name = sprite ? sprite->Name() : "";
    // "ui/star" gives "star"; without a slash, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind('/') + 1);
}

}  // namespace

void AtlasImage::Describe(Type<AtlasImage>& type) {
    const auto atlasOf = [](const AtlasImage& image) { return image.m_SpriteAtlas; };
    type.Base<UiImage>()
        .Property("spriteAtlas", atlasOf, &AtlasImage::SetSpriteAtlas)
        .Property("spriteName", &AtlasImage::SpriteName, &AtlasImage::SetSpriteName);
}

std::string AtlasImage::SpriteName() const {
    return sprite ? ShortName(sprite) : m_SpriteName;
}

void AtlasImage::SetSpriteName(std::string name) {
    m_SpriteName = std::move(name);
    const auto found = std::ranges::find(m_SpriteAtlas, m_SpriteName, ShortName);
    // The first match wins. After a miss the name is kept for a later atlas.
    sprite = found != m_SpriteAtlas.end() ? *found : nullptr;
}

void AtlasImage::SetSpriteAtlas(SpriteAtlas atlas) {
    m_SpriteAtlas = std::move(atlas);
    SetSpriteName(SpriteName());
}

void AtlasImage::Build(UiMesh& mesh) {
    if (sprite) UiImage::Build(mesh);
}
