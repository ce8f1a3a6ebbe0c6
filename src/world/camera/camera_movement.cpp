/*
 * Moves the camera sideways by dragging or by a pointer near the screen's edge. Both ways pass
 * through FocusOn, which keeps the view inside the room.
 */
#include "world/camera/camera_movement.h"

#include "engine/core/frame.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "world/world.h"

namespace {

/// In pixels.
constexpr float EDGE_BAND = 128;
// World units per second at the very edge.
constexpr float EDGE_SPEED = 16;

}  // namespace

void CameraMovement::Describe(Type<CameraMovement>& type) {
    type.Watch("dragging", [](const CameraMovement& self) { return self.IsDragging(); });
}

void CameraMovement::OnCreate() {
    camera = Owner().Require<Camera>();
}

void CameraMovement::BeginDragging(std::shared_ptr<QuovTouch> newTouch) {
    touch = std::move(newTouch);
    last_x = GetMousePoint();
}

void CameraMovement::OnFrame() {
    float step = 0;
    if (touch) {
        const float current = GetMousePoint();
        // Old minus new: a finger going right moves the camera left, so the scene follows the
        // finger.
        step = std::exchange(last_x, current) - current;
        // Let go only after its last step has been taken.
        if (touch->HasEnded()) touch.reset();
    }
    // Also without a finger: the room may have shrunk, or the window grown.
    MovePosition(step);
}

float CameraMovement::GetMousePoint() const {
    // Measured from the camera, so that the camera's own movement does not count as the finger's.
    return camera->ScreenToWorld(touch->screenPos).x - Owner().Position().x;
}

float CameraMovement::MovePosition(float x) {
    FocusOn(Owner().Position().x + x);
    return x;
}

void CameraMovement::FocusOn(float x) {
    const World* world = World::instance.Get();
    if (!world) return;
    const float halfView = camera->orthographicSize * camera->Aspect();
    Vec3 position = Owner().Position();
    // With a half view of 10 and 30 units of room on each side, x stays between -20 and 20.
    position.x = Clamp(x, halfView - world->roomWidthLeft, world->roomWidthRight - halfView);
    if (position != Owner().Position()) Owner().SetPosition(position);
}

void CameraMovement::ScrollAtEdges(float screenX) {
    // Zero between the bands and negative in the left one. On a screen 1920 wide, 1856 lies 64
    // into the right band, which gives half speed, 8.
    const float intoBand = screenX - Clamp(screenX, EDGE_BAND, screen::Size().x - EDGE_BAND);
    MovePosition(intoBand / EDGE_BAND * EDGE_SPEED * frame::Delta());
}
