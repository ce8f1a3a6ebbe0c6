#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/scene/per_run.h"
#include "shell/capture/screen_capture.h"

/// Takes pictures of what a camera sees, keeps the last one, cuts it down and saves pictures as PNG files.
class ZQCaptureHelper {
public:
    using EventAppendWatermarkOver = std::function<void(const std::shared_ptr<Texture>&)>;

    /// A request to stamp a watermark on a capture. The bridge keeps its own; none of these operations reads it.
    struct AppendWatermarkInfo {
        bool NeedAppendWatermark = false;
        float WaitTime = 1;
        Ref<Node> CurWatermarkTemp;
        float UICameraDepth = 0;
        EventAppendWatermarkOver OnAppendWatermarkOver;
    };

    /// With the main camera; none, logged, when there is none. A `cullingMask` of -1 keeps the camera's own layers.
    static std::shared_ptr<Texture> CaptureScreen(bool isTransparent = false, int cullingMask = -1);
    static std::shared_ptr<Texture> CaptureScreen(Camera& camera, bool isTransparent = false, int cullingMask = -1);
    /// A capture takes the whole screen, or else `size` in whole pixels.
    static void SetCaptureScreenParm(bool isfullscreen, Vec2 size);
    /// Waits for the file for 3 s at most.
    static std::shared_ptr<Texture> CaptureScreenFromFile(const std::string& fullPath);
    /// In pixels from the bottom-left of the last camera picture. Always opaque.
    static std::shared_ptr<Texture> ClipCaptureScreenTexture(int x, int y, int w, int h);
    static std::shared_ptr<Texture> GetLastScreenshotTexture2D();
    static void ReleaseLastScreenshot();

    /// A capture that came from a file is copied as it is. `isTransparent` makes no difference.
    static bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent = false);
    /// Into the temporary folder; none when there is no capture.
    static std::optional<std::string> SaveLastScreenshot(bool isTransparent = false);
    static std::string GetTemporaryFolderPath();
    static std::string SaveTextureToTemporaryFolderPath(const Texture& texture);
    static std::string SaveTextureToDisk(const Texture& texture, const std::string& fileNameFullPath);

    /// Waits so long for a picture file.
    static constexpr double FILE_PATIENCE = 3;
    static constexpr const char* SCREENSHOT_FILE = "screenshot.png";
    static constexpr const char* TEXTURE_FILE = "temptexture.png";

private:
    static Vec2i CaptureSize();

    static inline PerRun<ScreenCapture> capture;
    static inline PerRun<bool> isCapFullScreen = true;
    static inline PerRun<Vec2> capSize = Vec2(0);
};

/// The layers that a capture shows, given a culling mask of the kind that the capture functions take.
LayerMask CullingMask(int cullingMask);
