#pragma once

#include <optional>

#include "engine/platform/input_state.h"

union SDL_Event;

/// The event in the game's terms, or nothing when the game has no use for it.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, float pixelsPerPoint);
