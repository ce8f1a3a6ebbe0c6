#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/platform/gl_context.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_input.h"

namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;

bool showing = false;

void StartVideo() {
    // A finger is reported as a finger only, not once more as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A child does not know to click once for focus and once more to play.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The screen sleeps when the player's system says, unless a long wait holds it awake (awake.h).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
    // Wayland's library prints a complaint of its own when it is tried outside a Wayland session.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw PlatformError("there is no display to open a window on");
}

}  // namespace

Window::Window(const std::string& title, bool fullscreen) {
    StartVideo();
    ChoosePlacement(fullscreen);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (placement.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window =
        gl_context::CreateWithWindow(title.c_str(), placement.x, placement.y, placement.width, placement.height, flags);
    SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    SDL_GL_SetSwapInterval(1);
    MeasureScreen();
    showing = true;
}

Window::~Window() {
    KeepPlacement();
    // The context needs its window, and outlives this object.
    SDL_HideWindow(window);
    showing = false;
}

bool Window::IsShowing() {
    return showing;
}

float Window::WaitForFrame(int framesPerSecond) {
    // Waiting for the display is not enough: it may be faster than the game, or the driver may not wait at all.
    std::this_thread::sleep_until(nextFrame);
    const Clock::time_point now = Clock::now();
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    nextFrame = std::max(nextFrame + period, now + period / 2);
    const std::chrono::duration<float> elapsed = now - lastFrame;
    lastFrame = now;
    return elapsed.count();
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Present() {
    if (showing) SDL_GL_SwapWindow(window);
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closeRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowChange(event.window.event);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
        if (!event.key.repeat) ToggleFullscreen();
    } else if (const std::optional<InputEvent> translated = TranslateInput(event, pixelsPerPoint)) {
        input::Push(*translated);
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            MeasureScreen();
            NotePlacement();
            break;
        case SDL_WINDOWEVENT_MOVED: NotePlacement(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus = false;
            input::Push(InputEvent::FocusLost());
            break;
        case SDL_WINDOWEVENT_MINIMIZED: showing = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: showing = true; break;
        default: break;
    }
}

void Window::ToggleFullscreen() {
    const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::ChoosePlacement(bool fullscreen) {
    const std::optional<WindowPlacement> kept = window_placement::Kept();
    if (kept && window_placement::FitsADisplay(*kept)) {
        placement = *kept;
    } else {
        SDL_Rect display{0, 0, screen::DEFAULT_WIDTH, screen::DEFAULT_HEIGHT};
        SDL_GetDisplayBounds(0, &display);
        placement = {.x = display.x + (display.w - screen::DEFAULT_WIDTH) / 2,
                     .y = display.y + (display.h - screen::DEFAULT_HEIGHT) / 2,
                     .width = screen::DEFAULT_WIDTH,
                     .height = screen::DEFAULT_HEIGHT};
    }
    placement.fullscreen = fullscreen || (kept && kept->fullscreen);
}

void Window::NotePlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    // Full screen, minimised or maximised, it keeps the place and size to which it will come back.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    // A new window is made with its frame at the place given, but SDL reports the place of what lies inside.
    int top = 0;
    int left = 0;
    SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
    SDL_GetWindowPosition(window, &placement.x, &placement.y);
    placement.x -= left;
    placement.y -= top;
    SDL_GetWindowSize(window, &placement.width, &placement.height);
}

void Window::KeepPlacement() {
    NotePlacement();
    placement.fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    window_placement::Keep(placement);
}

void Window::MeasureScreen() {
    int widthInPoints = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &widthInPoints, nullptr);
    SDL_GL_GetDrawableSize(window, &width, &height);
    pixelsPerPoint = static_cast<float>(width) / static_cast<float>(std::max(widthInPoints, 1));
    screen::Resize(width, height, screen::DEFAULT_DPI * pixelsPerPoint);
}
