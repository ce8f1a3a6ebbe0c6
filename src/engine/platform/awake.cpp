#include "engine/platform/awake.h"

#include <SDL.h>

#include <atomic>

#include "engine/core/app.h"

namespace awake {

namespace {

std::atomic<int> holds = 0;
std::atomic<bool> kept = false;
/// Main thread only: what the screen saver was allowed before the first hold.
bool screenSaverWasAllowed = true;

/// On the main thread, which alone may talk to the display. The holds may have come and gone since it was posted.
void Apply() {
    const bool wanted = holds > 0;
    if (kept == wanted) return;
    if (wanted) {
        screenSaverWasAllowed = SDL_IsScreenSaverEnabled();
        SDL_DisableScreenSaver();
        // A full-screen window that is minimised on losing focus would stop being shown and drawn.
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0", SDL_HINT_OVERRIDE);
    } else {
        if (screenSaverWasAllowed) SDL_EnableScreenSaver();
        SDL_ResetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS);
    }
    kept = wanted;
}

}  // namespace

Hold::Hold() {
    if (holds++ == 0) app::Post(Apply);
}

Hold::~Hold() {
    if (--holds == 0) app::Post(Apply);
}

bool IsKept() {
    return kept;
}

}  // namespace awake
