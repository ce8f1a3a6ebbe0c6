/*
 * Turns a camera's node and settings into a CameraView, and converts points between world,
 * viewport and pixels. Cameras enter a shared list in OnEnable and leave it in OnDisable, and Main
 * and All read that list. A view is worked out from the node at the moment of the call, so it must
 * be taken afresh once the camera has moved. RenderTo collects what such a view shows and draws it
 * into a texture.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace {

// Plain pointers that own nothing, in the order of enabling until All sorts them.
std::vector<Camera*> runningCameras;

/// The upright rectangle round one that has been through a 2D transformation.
Rect Enclose(const Rect& local, Vec2 right, Vec2 up, Vec2 origin) {
    const Vec2 center = origin + right * local.Center().x + up * local.Center().y;
    // Half the size of the upright box. A 4 by 2 rectangle turned by 90 degrees has the edges (0,
    // 4) and (-2, 0), so reach is (1, 2) and the box is 2 by 4.
    const Vec2 reach = (glm::abs(right * local.width) + glm::abs(up * local.height)) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

}  // namespace

bool CameraView::Shows(const Renderer& renderer) const {
    if (!renderer.IsRunning() || renderer.IsOverlay() || !renderer.IsSeenBy(camera)) return false;
    const Mat4& pose = renderer.Owner().WorldMatrix();
    const bool inRange = pose[3].z >= nearZ && pose[3].z <= farZ;
    if (!inRange) return false;
    const std::optional<Rect> bounds = renderer.LocalBounds();
    // A renderer that reports no bounds cannot be ruled out by its place, so it counts as seen.
    return !bounds || area.Overlaps(Enclose(*bounds, pose[0], pose[1], pose[3]));
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("main", &Camera::main)
        .Field("clears", &Camera::clears)
        .Field("overOverlays", &Camera::overOverlays)
        .Field("background", &Camera::background)
        .Field("layerMask", &Camera::layerMask)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : runningCameras) {
        if (camera->main) return camera;
        // The strict comparison keeps the earlier of two cameras with equal depth.
        if (!camera->targetTexture && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

std::span<Camera* const> Camera::All() {
    // Depths can change at any time, so the order is checked on each call. The stable sort leaves
    // cameras of equal depth in the order they had.
    if (!std::ranges::is_sorted(runningCameras, {}, &Camera::depth))
        std::ranges::stable_sort(runningCameras, {}, &Camera::depth);
    return runningCameras;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : screen::Size();
}

CameraView Camera::View() const {
    CameraView view = View(Aspect());
    // A picture 720 pixels high with orthographicSize 5 gives 72 pixels per unit.
    view.pixelsPerUnit = PixelSize().y / (2 * orthographicSize);
    return view;
}

CameraView Camera::View(float aspect) const {
    const Vec3 position = Owner().Position();
    const Vec2 reach = Vec2(aspect, 1) * orthographicSize;
    const glm::mat2 axes = Axes();

    // The axes have length 1 and stand at right angles, so the transpose undoes the turn. Dividing
    // by reach puts the view's edge at 1: with size 5 and aspect 2, a point 10 units along the
    // view's right gets clip x 1.
    const glm::mat2 toClip = glm::transpose(glm::mat2(axes[0] / reach.x, axes[1] / reach.y));
    Mat4 worldToClip(toClip);
    worldToClip[3] = Vec4(-(toClip * Vec2(position)), 0, 1);
    return {.camera = *this,
            .area = Enclose(Rect::FromCorners(-reach, reach), axes[0], axes[1], position),
            .nearZ = position.z + nearClip,
            .farZ = position.z + farClip,
            .worldToClip = worldToClip};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
    return ViewportToWorld(pixel / PixelSize(), distance);
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distance) const {
    const Vec2 offset = (point * 2.0f - 1.0f) * Vec2(Aspect(), 1) * orthographicSize;
    return Owner().Position() + Vec3(Axes() * offset, distance);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    return {ScreenToWorld(pixel), Vec3(0, 0, 1)};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * PixelSize();
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    return Vec2(View().worldToClip * Vec4(world, 1)) * 0.5f + 0.5f;
}

void Camera::Render() const {
    if (targetTexture) RenderTo(*targetTexture);
}

void Camera::RenderTo(RenderTexture& texture) const {
    // The shape comes from the texture passed in, which need not be the camera's own target.
    CameraView view = View(static_cast<float>(texture.Width()) / static_cast<float>(texture.Height()));
    view.pixelsPerUnit = static_cast<float>(texture.Height()) / (2 * orthographicSize);
    static DrawQueue queue;
    const DrawList& list = queue.Collect(view);
    // Clears even when there is nothing to draw, so an empty view still replaces the old picture.
    if (clears) texture.Clear(background);
    if (!list.Batches().empty()) gpu::Draw(texture.Open(), list, view.worldToClip);
}

void Camera::OnEnable() {
    runningCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, this);
}

glm::mat2 Camera::Axes() const {
    // Only the x and y of the turned axis count. Up is then right turned by a quarter, so the two
    // stay perpendicular even when the node is tilted.
    const Vec2 right = Normalized(Vec2(Owner().Rotation() * Vec3(1, 0, 0)));
    return {right, Vec2(-right.y, right.x)};
}
