#include "world/hints/hint_manager.h"

#include "engine/core/frame.h"
#include "world/world.h"

namespace {

/// A hand beside something that the screen's edge cuts would seem to point at whatever lies there instead, the buttons
/// in the corners too, so the thing must stand this far inside the view.
constexpr float LEAST_ROOM_TO_THE_EDGE = 1.5f;

}  // namespace

void HintManager::Describe(Type<HintManager>& type) {
    type.Field("showTime", &HintManager::showTime).Watch("state", &HintManager::state);
}

void HintManager::ManageHint(Hint& hint) {
    RemoveHint(hint);
    if (instance) instance->hints.emplace_back(hint);
}

void HintManager::RemoveHint(const Hint& hint) {
    if (instance) std::erase(instance->hints, &hint);
}

bool HintManager::CanShowHint(const Hint& hint) {
    if (!instance || instance->state == HintManState::Show) return false;
    if (!World::ObjectIsInCameraView(*hint.Owner().Parent(), LEAST_ROOM_TO_THE_EDGE)) return false;
    instance->state = HintManState::Show;
    return true;
}

void HintManager::ResetHintTimers(HintType type) {
    for (const auto& hint : instance->hints) {
        if (hint && hint->type == type) hint->ResetRepeatTimer();
    }
}

void HintManager::OnFrame() {
    if (state != HintManState::Show) return;
    showTimer += frame::Delta();
    if (showTimer < showTime) return;
    showTimer = 0;
    state = HintManState::None;
}
