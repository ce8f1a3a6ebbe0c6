#include "engine/render/render.h"

#include <deque>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_texture.h"

namespace render {
namespace {

int screenDrawCalls = 0;

/// One camera's part of the screen, or the overlays'.
struct Pass {
    const Camera* camera;
    const DrawList* list;
    Mat4 worldToClip;
};

void DrawScreen(const gpu::Surface& surface) {
    // Every pass is collected before any is drawn, so that the pages new to this picture are decoded together.
    static std::deque<DrawQueue> queues;
    static std::vector<Pass> passes;
    static std::vector<const DrawList*> lists;
    passes.clear();
    const auto collect = [&](const Camera* camera) {
        if (queues.size() == passes.size()) queues.emplace_back();
        DrawQueue& queue = queues[passes.size()];
        if (!camera) {
            passes.push_back({nullptr, &queue.CollectOverlays(), gpu::PixelsToClip(surface.size)});
            return;
        }
        const CameraView view = camera->View();
        passes.push_back({camera, &queue.Collect(view), view.worldToClip});
    };
    for (const bool overOverlays : {false, true}) {
        for (const Camera* camera : Camera::All()) {
            if (!camera->targetTexture && camera->overOverlays == overOverlays) collect(camera);
        }
        if (!overOverlays) collect(nullptr);
    }
    lists.clear();
    for (const Pass& pass : passes) lists.push_back(pass.list);
    gpu::PrepareTextures(lists);

    screenDrawCalls = 0;
    bool blank = true;
    for (const Pass& pass : passes) {
        if (pass.camera && (pass.camera->clears || blank)) {
            gpu::Clear(surface, pass.camera->clears ? pass.camera->background.WithAlpha(1) : Color::Black());
        } else if (!pass.camera && blank) {
            gpu::Clear(surface, Color::Black());
        }
        blank = false;
        screenDrawCalls += gpu::Draw(surface, *pass.list, pass.worldToClip);
    }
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
