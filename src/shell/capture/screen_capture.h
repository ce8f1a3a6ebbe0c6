#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/files.h"
#include "engine/render/render_texture.h"
#include "engine/scene/layers.h"

class Camera;

/// A camera's picture taken off screen and kept as the last capture, to be cut down and saved. A picture file can
/// stand in for it. Each bridge keeps one of these; they differ only in the sizes and the layers that they ask for.
class ScreenCapture {
public:
    static constexpr const char* NO_CAPTURE = "Please use CaptureScreen before call me!";

    /// Draws the camera's layers of `shown` into a target of `size` and reads it into the last capture, which is kept
    /// and reused as long as the size stays. Without `isTransparent` the picture is opaque.
    std::shared_ptr<Texture> Capture(Camera& camera, Vec2i size, bool isTransparent, LayerMask shown);
    /// Draws the camera over the target once more and reads it into the last capture; false without a capture.
    bool Retake(const Camera& camera);
    /// Takes the picture file or address as the last capture, giving up after `patience` real seconds. None when it
    /// cannot.
    std::shared_ptr<Texture> FromFile(const std::string& fullPath, double patience);
    /// The part of the last camera picture, cut to what it holds; none without a capture or when nothing is left.
    std::shared_ptr<Texture> Clip(int x, int y, int w, int h, bool isTransparent);
    /// Lets go of the picture, the target and the file.
    void Release();

    /// False when there is no last capture. A file taken as one is copied as it is.
    bool Save(const Path& file) const;

    const std::shared_ptr<Texture>& Last() const { return texture; }
    bool HasCameraPicture() const { return target && texture; }

private:
    /// Puts the target's pixels into the last capture, remade when its size changed.
    void ReadTarget(bool isTransparent);

    std::shared_ptr<RenderTexture> target;
    std::shared_ptr<Texture> texture;
    bool isTextureTransparent = false;
    /// The file that the last capture is, while it is one.
    std::optional<std::string> fromFile;
};

/// Writes the picture as a PNG, replacing the file. Throws std::system_error when it cannot.
void SavePicture(const Texture& picture, const Path& file);
