/*
 * Renders the hat through a camera into an off-screen texture and writes the middle of it as a PNG
 * for one creature. Request merely stores the recipient and raises shouldRender; OnLateFrame does
 * the work, and World learns of the recipient only if the file was written.
 */
#include "minigames/postcard/postcard_save.h"

#include "creatures/adult/hat_file.h"
#include "engine/core/logs.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "world/world.h"

void PostcardSave::Describe(Type<PostcardSave>& type) {
    type.Field("cam", &PostcardSave::cam)
        .Field("imageWidth", &PostcardSave::imageWidth)
        .Field("imageHeight", &PostcardSave::imageHeight)
        .Field("scaleFactor", &PostcardSave::scaleFactor)
        .Watch("shouldRender", &PostcardSave::shouldRender)
        .Watch("animalID", &PostcardSave::animalID);
}

void PostcardSave::Request(UnicornTypes recipient) {
    animalID = recipient;
    shouldRender = true;
}

void PostcardSave::OnLateFrame() {
    if (!shouldRender) return;
    if (ConvertToImage()) World::recipientAnimal = static_cast<int>(animalID);
    // Lowered after a failure too: there is no second try, and the controller waits for this flag
    // before it leaves.
    shouldRender = false;
}

Rect PostcardSave::SavedArea() const {
    // orthographicSize is half the view's height. At 5, with the default sizes, the area is 2.5
    // high and 3.125 wide; it must match the crop in TakePicture.
    const float height = 2 * cam->orthographicSize / static_cast<float>(scaleFactor);
    const Vec2 size(height * static_cast<float>(imageWidth) / static_cast<float>(imageHeight), height);
    return {.x = cam->Owner().Position().x - size.x / 2,
            .y = cam->Owner().Position().y - size.y / 2,
            .width = size.x,
            .height = size.y};
}

void PostcardSave::OnCreate() {
    if (!cam) cam = Owner().Get<Camera>();
}

Image PostcardSave::TakePicture() const {
    const auto texture = std::make_shared<RenderTexture>(imageWidth, imageHeight);
    cam->targetTexture = texture;
    cam->Render();
    cam->targetTexture = nullptr;

    // The defaults keep 500 by 400 pixels, starting at (750, 600).
    const Vec2i kept(imageWidth / scaleFactor, imageHeight / scaleFactor);
    return texture->ReadPixels((Vec2i(imageWidth, imageHeight) - kept) / 2, kept);
}

bool PostcardSave::ConvertToImage() const {
    const Path file = HatFile(animalID);
    try {
        files::Replace(file, TakePicture().EncodePng());
        return true;
    } catch (const std::system_error& failure) {
        logs::Error("The hat cannot be written to {}: {}", file.string(), failure.what());
        return false;
    }
}
