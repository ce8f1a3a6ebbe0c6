/*
 * Loads a picture's file into a sprite on the wall and fits the frame round it, or destroys the
 * node when no texture can be made from the file.
 */
#include "world/decor/painting.h"

#include "engine/core/folders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "world/world.h"

void Painting::Describe(Type<Painting>& type) {
    type.Field("rend", &Painting::rend)
        .Field("frame", &Painting::frame)
        .Field("pictureIndex", &Painting::pictureIndex)
        .Field("maxSize", &Painting::maxSize)
        .Field("frameWidth", &Painting::frameWidth);
}

Path Painting::FileOf(int pictureIndex) {
    return folders::Data() / fmt::format("Picture{}.png", pictureIndex);
}

void Painting::InitPainting() {
    auto bytes = files::Read(FileOf(pictureIndex));
    const auto texture = bytes ? Texture::FromFile(std::move(*bytes)) : nullptr;
    willDestroy = !texture;
    if (willDestroy) return Owner().Destroy();

    World::instance->ExtendRoomWidth(Owner().Position().x);
    const Vec2 fit = maxSize / texture->Size();
    rend->sprite = Sprite::FromTexture(texture);
    // The smaller ratio keeps the proportions: 800 by 400 pixels in a `maxSize` of 4 by 4 gives 4
    // by 2, and a `frameWidth` of 0.5 makes the frame 5 by 3.
    rend->size = texture->Size() * std::min(fit.x, fit.y);
    frame->size = rend->size + 2 * frameWidth;
}
