/*
 * Keeps the finger that touched it, and moves the camera each frame until that finger has ended.
 */
#include "world/widgets/nav_btn.h"

#include "engine/core/frame.h"
#include "world/camera/camera_movement.h"
#include "world/world.h"

void NavBtn::Describe(Type<NavBtn>& type) {
    type.Field("speed", &NavBtn::speed);
}

void NavBtn::OnFrame() {
    if (!touch) return;
    World::instance->camMovement->MovePosition(speed * frame::Delta());
    // Tested after the move, so even the shortest tap shifts the camera for one frame.
    if (touch->HasEnded()) touch = nullptr;
}
