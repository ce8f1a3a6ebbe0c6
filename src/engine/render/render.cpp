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
    // The cameras under the overlays, the overlays, then the cameras over them.
    static std::vector<Pass> passes;
    static std::vector<CameraView> views;
    passes.clear();
    views.clear();
    for (const bool overOverlays : {false, true}) {
        for (const Camera* camera : Camera::All()) {
            if (camera->targetTexture || camera->overOverlays != overOverlays) continue;
            views.push_back(camera->View());
            passes.push_back({camera, nullptr, views.back().worldToClip});
        }
        if (!overOverlays) passes.push_back({nullptr, nullptr, gpu::PixelsToClip(surface.size)});
    }
    // Every pass is collected before any is drawn, so that the pages new to this picture are decoded together.
    static std::deque<DrawQueue> queues;
    static std::vector<DrawQueue*> cameraQueuesThenOverlays;
    static std::vector<const DrawList*> lists;
    while (queues.size() < passes.size()) queues.emplace_back();
    cameraQueuesThenOverlays.clear();
    for (size_t index = 0; index < passes.size(); ++index) cameraQueuesThenOverlays.push_back(&queues[index]);
    DrawQueue::CollectAll(views, cameraQueuesThenOverlays, lists);
    // The lists come cameras first; the overlays' pass lies between those under and over them.
    size_t nextCamera = 0;
    for (Pass& pass : passes) pass.list = pass.camera ? lists[nextCamera++] : lists.back();
    static std::vector<gpu::Picture> pictures;
    pictures.clear();
    for (const Pass& pass : passes) pictures.push_back({pass.list, pass.worldToClip, surface.size});
    gpu::PrepareTextures(pictures);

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
    // What the screen no longer needs goes at once, not when something is next drawn.
    gpu::CollectGarbage();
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
