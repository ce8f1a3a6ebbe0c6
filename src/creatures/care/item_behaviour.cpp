/*
 * Moves a canvas item between rest, dragging and the flight home. `OnTouch` stores the finger and
 * starts the drag, and `BeginReturn` lets the finger go and starts the flight. Derived classes
 * call `Drag` or `Return` once a frame according to `state`.
 */
#include "creatures/care/item_behaviour.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "world/audio/sound_controller.h"
#include "world/camera/camera_movement.h"
#include "world/world.h"

void ItemBehaviour::Describe(Type<ItemBehaviour>& type) {
    type.Watch("state", &ItemBehaviour::state);
}

void ItemBehaviour::OnCreate() {
    initialPos = UiRect::Of(Owner()).AnchoredPosition();
}

void ItemBehaviour::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    touch = std::move(newTouch);
    // Keeps the grip where the finger landed: an item at x = 100 touched at 90 stays 10 ahead of
    // the finger.
    touchOffset = Vec2(Owner().Position()) - touch->screenPos;
    state = ItemState::Dragging;
    SoundController::instance->PlaySound(Sounds::Pop);
}

void ItemBehaviour::CancelInteraction() {
    if (state != ItemState::None) BeginReturn();
}

std::vector<Collider2D*> ItemBehaviour::Drag() {
    constexpr Vec2 REACH(1, 1);
    Owner().SetPosition(Vec3(touch->screenPos + touchOffset, 0));
    World::instance->camMovement->ScrollAtEdges(touch->screenPos.x);
    return physics2d::AllInBox(WorldPoint(), REACH);
}

Vec3 ItemBehaviour::WorldPoint() const {
    return World::instance->gameCamera->ScreenToWorld(Owner().Position());
}

void ItemBehaviour::BeginReturn() {
    timer = 0;
    // `Drag` dereferences the touch, so it must not be called again until a new touch arrives.
    touch = nullptr;
    state = ItemState::Returning;
}

void ItemBehaviour::Return() {
    timer += frame::Delta();
    UiRect& rect = UiRect::Of(Owner());
    // Each step starts from the current place, so the steps compound: from 100 away, a timer of
    // 0.1 leaves 90, and 0.2 then leaves 72.
    rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), initialPos, timer));
    if (timer >= 1) state = ItemState::None;
}

void ItemBehaviour::JumpHome() {
    UiRect::Of(Owner()).SetAnchoredPosition(initialPos);
}
