/*
 * Turns a pointer press into a touch object and hands it to the first touchable component on the
 * collider under the pointer. It then updates that touch each frame until it ends.
 */
#include "minigames/prototypes/dancing/dancing_input_manager.h"

#include "engine/physics/2d/physics_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "world/touch/quov_touch.h"

void DancingInputManager::Describe(Type<DancingInputManager>&) {}

void DancingInputManager::OnStart() {
    gameCamera = Camera::Main();
}

void DancingInputManager::OnFrame() {
    if (input::PointerPressed()) {
        mouseTouch = std::make_shared<QuovTouch>(input::PointerPosition(), gameCamera.Get());
        mouseTouch->touch.phase = TouchPhase::Began;
        const Vec3 world = gameCamera->ScreenToWorld(input::PointerPosition());
        if (Collider2D* collider = physics2d::At(Vec2(world))) {
            for (const auto& component : collider->Owner().Components()) {
                if (auto* touchable = dynamic_cast<ITouchable*>(component.get())) {
                    touchable->OnTouch(mouseTouch);
                    // Only the first touchable component of a node receives the press.
                    break;
                }
            }
        }
    }
    if (!mouseTouch) return;
    mouseTouch->UpdatePosition();
    // The release is checked after the press, so a press and release within one frame still ends
    // the touch.
    if (input::PointerReleased()) mouseTouch->touch.phase = TouchPhase::Ended;
    if (mouseTouch->HasEnded()) mouseTouch = nullptr;
}
