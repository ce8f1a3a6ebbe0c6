/*
 * Each frame drops the records that have ended, brings the others up to date with their fingers
 * and then routes the touches that have just begun. Only a touch that `Route` accepts is kept and
 * followed. Receivers are handed the same shared `QuovTouch` that is updated here, so whoever
 * holds on to it sees it move and end.
 */
#include "world/touch/input_manager.h"

#include "creatures/toys/collideable.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "world/camera/camera_movement.h"
#include "world/world.h"

void InputManager::Describe(Type<InputManager>& type) {
    // What holds a touch sees this frame's position.
    type.Order(-100).Field("gameType", &InputManager::gameType).Field("gameCamera", &InputManager::gameCamera);
}

void InputManager::OnCreate() {
    instance = this;
    camMov = gameCamera->Owner().Get<CameraMovement>();
}

void InputManager::ManageTouches() {
    // While the main map is covered, records are neither followed nor dropped; `Follow` settles
    // them once the cover is gone.
    if (gameType == GameType::MainMap && World::instance && World::instance->IsCovered()) return;

    // A record that ended in the last pass stayed listed until now, marked inactive.
    std::erase_if(touches, [](const auto& record) { return !record->active; });
    for (const auto& record : touches) Follow(*record);

    for (const Touch& touch : input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        touchBegan.Fire();
        auto record = std::make_shared<QuovTouch>(touch, gameCamera.Get());
        if (!Route(record)) continue;
        record->UpdatePosition();
        touches.push_back(std::move(record));
    }
}

bool InputManager::Route(const std::shared_ptr<QuovTouch>& touch) {
    // An interface element settles the matter even when nothing on it is touchable, so the touch
    // never falls through to the room behind.
    if (const Node* element = ui::Raycast(touch->screenPos)) return MatchObject(*element, touch);

    const Collider2D* collider = Raycast(touch->screenPos);
    if (collider && !collider->Owner().Get<Collideable>()) return MatchObject(collider->Owner(), touch);

    // A toy's drop area is large, so the room can be dragged by it as by the bare floor.
    if (camMov) camMov->BeginDragging(touch);
    // The result is not needed: the touch is followed for the camera's sake or the toy's.
    if (collider) MatchObject(collider->Owner(), touch);
    return collider || camMov;
}

void InputManager::Follow(QuovTouch& record) {
    const auto fingers = input::Touches();
    const auto finger = std::ranges::find(fingers, record.touch.finger, &Touch::finger);
    // A finger that has just begun is a new press under the same id, so it must not carry on the
    // old record.
    if (finger != fingers.end() && finger->phase != TouchPhase::Began) {
        record.touch = *finger;
        record.UpdatePosition();
    } else {
        // It was lifted while a panel covered the room.
        record.touch.phase = TouchPhase::Ended;
    }
    record.active = !record.HasEnded();
}

bool InputManager::MatchObject(const Node& node, const std::shared_ptr<QuovTouch>& touch) {
    auto* touchable = node.GetInParents<ITouchable>();
    if (touchable) touchable->OnTouch(touch);
    return touchable != nullptr;
}

Collider2D* InputManager::Raycast(Vec2 screenPoint) const {
    return physics2d::At(Vec2(gameCamera->ScreenToWorld(screenPoint)));
}
