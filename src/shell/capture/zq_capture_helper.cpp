/*
 * Static front for one ScreenCapture, adding the main camera, the capture size and the file paths
 * to its calls. The capture and the size settings are shared by all callers, so a new capture or a
 * release replaces what another caller left there.
 */
#include "shell/capture/zq_capture_helper.h"

#include "engine/core/logs.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/files/file_helper.h"

// The bits are kept as they are: 5 sets bits 0 and 2. CaptureScreen deals with -1 beforehand,
// since here it would set all 32 bits.
LayerMask CullingMask(int cullingMask) {
    return {static_cast<uint32_t>(cullingMask)};
}

std::shared_ptr<Texture> ZQCaptureHelper::CaptureScreen(bool isTransparent, int cullingMask) {
    Camera* camera = Camera::Main();
    if (!camera) {
        logs::Error("QVUtils CaptureScreen: not found the mainCamera.");
        return nullptr;
    }
    return CaptureScreen(*camera, isTransparent, cullingMask);
}

std::shared_ptr<Texture> ZQCaptureHelper::CaptureScreen(Camera& camera, bool isTransparent, int cullingMask) {
    const LayerMask shown = cullingMask == -1 ? camera.layerMask : CullingMask(cullingMask);
    return capture->Capture(camera, CaptureSize(), isTransparent, shown);
}

Vec2i ZQCaptureHelper::CaptureSize() {
    // Worked out for each capture, so a change of screen size is followed. A set size is cut to
    // whole pixels, 640.9 to 640, and a size of (0, 0) ends as 1 x 1 in Capture.
    return isCapFullScreen ? Vec2i(screen::Width(), screen::Height()) : Vec2i(*capSize);
}

void ZQCaptureHelper::SetCaptureScreenParm(bool isfullscreen, Vec2 size) {
    isCapFullScreen = isfullscreen;
    capSize = size;
}

std::shared_ptr<Texture> ZQCaptureHelper::CaptureScreenFromFile(const std::string& fullPath) {
    return capture->FromFile(fullPath, FILE_PATIENCE);
}

std::shared_ptr<Texture> ZQCaptureHelper::ClipCaptureScreenTexture(int x, int y, int w, int h) {
    return capture->Clip(x, y, w, h, false);
}

std::shared_ptr<Texture> ZQCaptureHelper::GetLastScreenshotTexture2D() {
    return capture->Last();
}

void ZQCaptureHelper::ReleaseLastScreenshot() {
    capture->Release();
}

bool ZQCaptureHelper::SaveLastScreenshot(const std::string& toFileNameFullPath, bool /*isTransparent*/) {
    return capture->Save(toFileNameFullPath);
}

std::optional<std::string> ZQCaptureHelper::SaveLastScreenshot(bool isTransparent) {
    // The name is fixed, so each save replaces the one before. No separator is put between the two
    // strings, so the folder's path has to end with one.
    const std::string path = GetTemporaryFolderPath() + SCREENSHOT_FILE;
    return SaveLastScreenshot(path, isTransparent) ? std::optional(path) : std::nullopt;
}

std::string ZQCaptureHelper::GetTemporaryFolderPath() {
    return FileHelper::GetTemporaryFolderPath();
}

std::string ZQCaptureHelper::SaveTextureToTemporaryFolderPath(const Texture& texture) {
    return SaveTextureToDisk(texture, GetTemporaryFolderPath() + TEXTURE_FILE);
}

std::string ZQCaptureHelper::SaveTextureToDisk(const Texture& texture, const std::string& fileNameFullPath) {
    SavePicture(texture, fileNameFullPath);
    return fileNameFullPath;
}
