#pragma once

#include "engine/platform/input.h"
#include "engine/ui/ui.h"

/// Lets the world ignore presses that are meant for the interface.
namespace ZQLibraryUI::InputTool {

/// While set, every pointer counts as over the interface.
inline bool isOnUI = false;

/// Asks about the first finger, or else the mouse.
inline bool CheckMouseOnUISystem() {
    const std::span<const Touch> touches = input::Touches();
    return ui::Raycast(touches.empty() ? input::PointerPosition() : touches.front().position) != nullptr;
}

inline bool CheckMouseOnUI() {
    return isOnUI || CheckMouseOnUISystem();
}

}  // namespace ZQLibraryUI::InputTool
