/*
 * Turns the pointer's state into three events that others subscribe to through the singleton.
 * Within a frame they fire in the order start, hold, end, so a quick tap still starts before it
 * ends.
 */
#include "minigames/prototypes/flying/flying_game_input_manager.h"

#include "engine/core/logs.h"
#include "engine/platform/input.h"

void FlyingGameInputManager::Describe(Type<FlyingGameInputManager>&) {}

void FlyingGameInputManager::OnCreate() {
    if (instance && instance.Get() != this) {
        logs::Warning("A second FlyingGameInputManager on {} is removed", Owner().FullPath());
        Destroy();
        return;
    }
    instance = this;
}

void FlyingGameInputManager::OnFrame() {
    if (input::PointerPressed()) OnTouchStart.Fire();
    if (input::PointerHeld()) OnTouch.Fire();
    if (input::PointerReleased()) OnTouchEnd.Fire();
}
