#include "engine/core/frame.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "shell/capture/album.h"
#include "shell/native/qv_utils.h"

namespace {

const Album& HostAlbum() {
    static const Album album(
        [](int action, std::string_view param) { return QVUtils::CallAction_Retstr(action, param); },
        [](int action, std::string_view param) { QVUtils::CallAction_Void(action, param); });
    return album;
}

void CopyFile(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

std::shared_ptr<Texture> QVUtils::CaptureScreen(bool isTransparent, int cullingMask) {
    Camera* camera = Camera::Main();
    if (!camera) {
        logs::Error("QVUtils CaptureScreen: not found the mainCamera.");
        return nullptr;
    }
    return CaptureScreen(*camera, isTransparent, cullingMask);
}

std::shared_ptr<Texture> QVUtils::CaptureScreen(Camera& camera, bool isTransparent, int cullingMask) {
    return capture->Capture(camera, {screen::Width(), screen::Height()}, isTransparent, CullingMask(cullingMask));
}

std::shared_ptr<Texture> QVUtils::ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent) {
    return capture->Clip(x, y, w, h, isTransparent);
}

std::shared_ptr<Texture> QVUtils::CaptureScreenFromFile(const std::string& fullPath) {
    return capture->FromFile(fullPath, ZQCaptureHelper::FILE_PATIENCE);
}

std::shared_ptr<Texture> QVUtils::GetLastScreenshotTexture2D() {
    return capture->Last();
}

void QVUtils::ReleaseLastScreenshot() {
    capture->Release();
}

bool QVUtils::SaveLastScreenshot(const std::string& toFileNameFullPath, bool /*isTransparent*/) {
    return capture->Save(toFileNameFullPath);
}

std::optional<std::string> QVUtils::SaveLastScreenshot(bool isTransparent) {
    const std::string path = ZQCaptureHelper::GetTemporaryFolderPath() + ZQCaptureHelper::SCREENSHOT_FILE;
    return SaveLastScreenshot(path, isTransparent) ? std::optional(path) : std::nullopt;
}

std::string QVUtils::SaveTextureToTemporaryFolderPath(const Texture& texture) {
    return ZQCaptureHelper::SaveTextureToTemporaryFolderPath(texture);
}

std::string QVUtils::SaveTextureToDisk(const Texture& texture, const std::string& fileNameFullPath) {
    return ZQCaptureHelper::SaveTextureToDisk(texture, fileNameFullPath);
}

std::string QVUtils::SaveGifToTemporaryFolderPath(const std::string& path) {
    return SaveGifToDisk(path, ZQCaptureHelper::GetTemporaryFolderPath() + "tempgif.gif");
}

std::string QVUtils::SaveGifToDisk(const std::string& path, const std::string& fileNameFullPath) {
    CopyFile(path, fileNameFullPath);
    return fileNameFullPath;
}

std::optional<Path> QVUtils::SaveTextureToSystemAlbum(const Texture& texture, std::string_view folderName) {
    return HostAlbum().SaveTexture(texture, folderName);
}

std::optional<Path> QVUtils::SaveLastScreenshotToSystemAlbum(std::string_view folderName) {
    return HostAlbum().Save(folderName, ".png", [](const Path& file) { return capture->Save(file); });
}

std::optional<Path> QVUtils::SaveGifToSystemAlbum(const std::string& path) {
    const std::string folderName = Path(path).parent_path().filename().string();
    return HostAlbum().Save(folderName, ".gif", [&](const Path& file) {
        CopyFile(path, file.string());
        return true;
    });
}

void QVUtils::AppendWatermarkTemplate(Node& watermarkTemplate, EventAppendWatermarkOver callback, float waitTime,
                                      float cameraDepth) {
    AppendWatermarkInfo& request = s_watermarkInfo;
    if (request.CurWatermarkTemp) request.CurWatermarkTemp->SetActive(false);
    request.CurWatermarkTemp = {};
    Camera* camera = Camera::Main();
    // A request still waiting holds the depth that the camera had before any.
    const bool wasWaiting = std::exchange(request.NeedAppendWatermark, false);
    if (!capture->HasCameraPicture()) {
        logs::Error(ScreenCapture::NO_CAPTURE);
        if (wasWaiting && camera) camera->depth = request.UICameraDepth;
        request = {.WaitTime = 0};
        return;
    }
    request.OnAppendWatermarkOver = std::move(callback);
    request.CurWatermarkTemp = watermarkTemplate;
    request.WaitTime = waitTime;
    request.NeedAppendWatermark = true;
    if (camera) {
        if (!wasWaiting) request.UICameraDepth = camera->depth;
        camera->depth = cameraDepth;
    }
    watermarkTemplate.SetActive(true);
}

void QVUtils::LateUpdateAppendWatermark() {
    AppendWatermarkInfo& request = s_watermarkInfo;
    if (!request.NeedAppendWatermark) return;
    if (request.WaitTime >= 0) {
        request.WaitTime -= frame::Delta();
        return;
    }
    request.NeedAppendWatermark = false;
    if (Camera* camera = Camera::Main()) {
        capture->Retake(*camera);
        camera->depth = request.UICameraDepth;
    }
    if (request.CurWatermarkTemp) request.CurWatermarkTemp->SetActive(false);
    if (const EventAppendWatermarkOver done = request.OnAppendWatermarkOver) done(capture->Last());
}

Node* QVUtils::GetWatermarkTemplateTexture(Node* watermarkTemplate) {
    if (!watermarkTemplate) return nullptr;
    for (const std::unique_ptr<Node>& child : watermarkTemplate->Children()) {
        if (child->Get<UiImage>() || child->Get<RawImage>()) return child.get();
    }
    return nullptr;
}
