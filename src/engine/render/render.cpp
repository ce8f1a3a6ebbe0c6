#include "engine/render/render.h"

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_texture.h"

namespace render {
namespace {

int screenDrawCalls = 0;

void DrawCameras(const gpu::Surface& surface, bool overOverlays, bool& blank) {
    for (const Camera* camera : Camera::All()) {
        if (camera->targetTexture || camera->overOverlays != overOverlays) continue;
        if (camera->clears || blank)
            gpu::Clear(surface, camera->clears ? camera->background.WithAlpha(1) : Color::Black());
        blank = false;
        const CameraView view = camera->View();
        screenDrawCalls += gpu::Draw(surface, DrawQueue::Collect(view), view.worldToClip);
    }
}

void DrawScreen(const gpu::Surface& surface) {
    screenDrawCalls = 0;
    bool blank = true;
    DrawCameras(surface, false, blank);
    if (std::exchange(blank, false)) gpu::Clear(surface, Color::Black());
    screenDrawCalls += gpu::Draw(surface, DrawQueue::CollectOverlays(), gpu::PixelsToClip(surface.size));
    DrawCameras(surface, true, blank);
}

}  // namespace

void RunCameras() {
    // A copy, since a handler may switch cameras on and off.
    static std::vector<Ref<Camera>> cameras;
    const std::span<Camera* const> running = Camera::All();
    cameras.assign(running.begin(), running.end());
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->IsRunning()) camera->beforeRender.Fire();
        if (camera && camera->IsRunning()) camera->Render();
    }
    if (Window::IsShowing()) DrawScreen({.framebuffer = 0, .size = screen::Size()});
}

Image Screenshot() {
    RenderTexture picture(screen::Width(), screen::Height());
    DrawScreenInto(picture);
    return picture.ReadPixels();
}

void DrawScreenInto(RenderTexture& target) {
    DrawScreen(target.Open());
}

double DriverSeconds() {
    return gpu::DriverSeconds();
}

int ScreenDrawCalls() {
    return screenDrawCalls;
}

}  // namespace render
