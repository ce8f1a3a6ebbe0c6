/*
 * Turns one SDL event into at most one InputEvent and keeps no state between calls. Mouse and
 * finger positions arrive in different units, but both leave as pixels from the bottom-left,
 * worked out from the current screen::Size(), so the screen must be measured before events are
 * translated. Mouse and fingers share the same kinds of event and differ only in their finger
 * number.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include "engine/platform/screen.h"

namespace {

std::optional<Key> TranslateKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

// SDL counts the mouse in points from the top-left. With pixelsPerPoint 2 on a screen 1440 pixels
// high, (100, 50) becomes (200, 100) and then (200, 1340).
Vec2 MousePosition(int x, int y, float pixelsPerPoint) {
    const Vec2 fromTopLeft = Vec2(x, y) * pixelsPerPoint;
    return {fromTopLeft.x, screen::Size().y - fromTopLeft.y};
}

// SDL gives a finger's place as fractions of the window, so pixelsPerPoint plays no part here.
Vec2 FingerPosition(const SDL_TouchFingerEvent& finger) {
    return Vec2(finger.x, 1 - finger.y) * screen::Size();
}

int FingerNumber(const SDL_TouchFingerEvent& finger) {
    // An SDL finger id has 64 bits; the low 24 fit in an int, and the 1 added below keeps every
    // finger apart from MOUSE.
    constexpr SDL_FingerID LOW_BITS = 0xffffff;
    return InputEvent::MOUSE + 1 + static_cast<int>(finger.fingerId & LOW_BITS);
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent::Move(MousePosition(event.motion.x, event.motion.y, pixelsPerPoint));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const Vec2 position = MousePosition(event.button.x, event.button.y, pixelsPerPoint);
            return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Press(position) : InputEvent::Release(position);
        }
        case SDL_MOUSEWHEEL: return InputEvent::Scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return InputEvent::Press(FingerPosition(event.tfinger), FingerNumber(event.tfinger));
        case SDL_FINGERMOTION: return InputEvent::Move(FingerPosition(event.tfinger), FingerNumber(event.tfinger));
        case SDL_FINGERUP: return InputEvent::Release(FingerPosition(event.tfinger), FingerNumber(event.tfinger));
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Key> key = TranslateKey(event.key.keysym.sym);
            if (!key) return std::nullopt;
            // The repeats of a held key are SDL_KEYDOWN too, so they go out as further KeyDown
            // events.
            return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
        }
        case SDL_TEXTINPUT: return InputEvent::Text(event.text.text);
        default: return std::nullopt;
    }
}
