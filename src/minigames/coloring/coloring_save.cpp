#include "minigames/coloring/coloring_save.h"

#include "engine/core/files.h"
#include "engine/core/image.h"
#include "engine/core/logs.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "world/decor/painting.h"
#include "world/world.h"

namespace {

/// So far in front of the page, so that all of its regions are seen.
constexpr float DISTANCE = 20;

}  // namespace

void ColoringSave::Describe(Type<ColoringSave>& type) {
    type.Field("uiGame", &ColoringSave::uiGame)
        .Watch("shouldRender", &ColoringSave::shouldRender)
        .Watch("saved", &ColoringSave::saved);
}

void ColoringSave::OnCreate() {
    cam = Owner().Require<Camera>();
}

void ColoringSave::CameraSetup(const Node& canvas, Vec2i size) {
    target = std::make_shared<RenderTexture>(size.x, size.y);
    cam->targetTexture = target;
    Owner().SetPosition(canvas.Position() - Vec3(0, 0, DISTANCE));
    cam->orthographicSize = static_cast<float>(size.y) / PIXELS_PER_UNIT / 2;
}

void ColoringSave::Capture(int index) {
    pictureIndex = index;
    shouldRender = true;
}

void ColoringSave::OnLateFrame() {
    if (!shouldRender) return;
    // Cleared first: whatever the photograph sets off must not take it again.
    shouldRender = false;
    ConvertToImage();
    if (uiGame) uiGame->SetActive(false);
}

void ColoringSave::ConvertToImage() {
    if (!target) return;
    cam->Render();
    const std::string png = target->ReadPixels().EncodePng();
    const Path file = Painting::FileOf(pictureIndex);
    try {
        files::Replace(file, png);
    } catch (const std::exception& failure) {
        // The earlier picture stays on the wall, and the room hears of no new one.
        return logs::Error("Could not save {}: {}", file.filename().string(), failure.what());
    }
    saved = true;
    World::newPainting = pictureIndex;
    logs::Info("Saved image /{}", file.filename().string());
}
