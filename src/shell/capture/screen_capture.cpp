/*
 * Keeps one last capture, which comes from a camera or from a file. A camera picture has both
 * `target`, the pixels as drawn, and `texture`, the copy handed out; a picture from a file has
 * `texture` and `fromFile` but no target. Retake and Clip work from the target, so they need a
 * Capture since the last Release or FromFile.
 */
#include "shell/capture/screen_capture.h"

#include "engine/core/logs.h"
#include "engine/render/camera.h"
#include "foundation/files/web_loader.h"

namespace {

Image Opaque(Image image) {
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace

std::shared_ptr<Texture> ScreenCapture::Capture(Camera& camera, Vec2i size, bool isTransparent, LayerMask shown) {
    fromFile.reset();
    // A size of 0 x 720 becomes 1 x 720, so the target has at least one pixel each way.
    size = glm::max(size, Vec2i(1));
    // A target of an earlier size would give a picture of the wrong shape, or too few pixels for the capture.
    if (!target || target->Width() != size.x || target->Height() != size.y) {
        target = std::make_shared<RenderTexture>(size.x, size.y);
    }
    const LayerMask usual = std::exchange(camera.layerMask, shown);
    camera.RenderTo(*target);
    camera.layerMask = usual;
    ReadTarget(isTransparent);
    return texture;
}

// Uses the camera's present layers, not those passed to Capture, and the transparency of the last
// Capture or Clip.
bool ScreenCapture::Retake(const Camera& camera) {
    if (!HasCameraPicture()) return false;
    camera.RenderTo(*target);
    ReadTarget(isTextureTransparent);
    return true;
}

void ScreenCapture::ReadTarget(bool isTransparent) {
    Image pixels = target->ReadPixels();
    if (!isTransparent) pixels = Opaque(std::move(pixels));
    isTextureTransparent = isTransparent;
    if (texture && texture->Width() == pixels.width && texture->Height() == pixels.height) {
        // The same Texture object is refilled here, so whoever still holds an earlier capture of
        // this size sees the new picture.
        texture->Update(0, 0, pixels);
    } else {
        texture = std::make_shared<Texture>(std::move(pixels), Sampling{.mipmaps = false});
    }
}

std::shared_ptr<Texture> ScreenCapture::FromFile(const std::string& fullPath, double patience) {
    // The old capture goes first, so after a failure there is no capture at all.
    Release();
    const HttpResponse response = web_loader::FetchNow({.url = fullPath, .timeout = patience});
    if (!response.Succeeded()) {
        logs::Warning("Cannot take {} as the capture: {}", fullPath, response.error);
        return nullptr;
    }
    std::optional<Image> picture = Image::Decode(response.body);
    if (!picture) {
        logs::Warning("{} is no picture", fullPath);
        return nullptr;
    }
    texture = std::make_shared<Texture>(std::move(*picture), Sampling{.mipmaps = false});
    fromFile = fullPath;
    return texture;
}

std::shared_ptr<Texture> ScreenCapture::Clip(int x, int y, int w, int h, bool isTransparent) {
    if (!HasCameraPicture()) {
        logs::Error(NO_CAPTURE);
        return nullptr;
    }
    const Vec2i from = glm::clamp(Vec2i(x, y), Vec2i(0), Vec2i(target->Width(), target->Height()));
    // On a 100 x 80 target, (-10, 20, 50, 100) gives `from` (0, 20) and `to` (40, 80), a part of
    // 40 x 60. The lower bound `from` turns a negative width or height into an empty part.
    const Vec2i to = glm::clamp(Vec2i(x + w, y + h), from, Vec2i(target->Width(), target->Height()));
    if (glm::any(glm::equal(from, to))) {
        logs::Error("The cut-out ({}, {}, {}, {}) lies outside the capture of {} x {}", x, y, w, h, target->Width(),
                    target->Height());
        return nullptr;
    }
    // Reads the target and not `texture`, so a second clip is measured on the whole camera picture
    // again, and a transparent clip can follow an opaque capture.
    Image part = target->ReadPixels(from, to - from);
    if (!isTransparent) part = Opaque(std::move(part));
    isTextureTransparent = isTransparent;
    texture = std::make_shared<Texture>(std::move(part), Sampling{.mipmaps = false});
    fromFile.reset();
    return texture;
}

void ScreenCapture::Release() {
    target.reset();
    texture.reset();
    fromFile.reset();
}

bool ScreenCapture::Save(const Path& file) const {
    // A file on a server is saved as it was decoded.
    if (const std::optional<std::string> source = fromFile ? web_loader::LocalPath(*fromFile) : std::nullopt) {
        std::filesystem::copy_file(*source, file, std::filesystem::copy_options::overwrite_existing);
        return true;
    }
    if (!texture) return false;
    SavePicture(*texture, file);
    return true;
}

void SavePicture(const Texture& picture, const Path& file) {
    files::Replace(file, picture.ReadPixels().EncodePng());
}
