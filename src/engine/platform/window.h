#pragma once

#include <chrono>
#include <string>

#include "engine/platform/window_placement.h"

struct SDL_Window;
union SDL_Event;

/// The game's window. It keeps `screen::` up to date, feeds `input::` and paces the frames; F11 switches full screen.
/// It opens where it was when it last closed, full screen included, unless that no longer fits on the displays.
class Window {
public:
    /// Throws `PlatformError` when there is no display or no OpenGL ES 3. `fullscreen` fills the screen whatever
    /// the window did last time.
    Window(const std::string& title, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Whether there is a window, and it is not minimised.
    static bool IsShowing();

    /// Sleeps until the next frame is due, and answers the seconds since the last one.
    float WaitForFrame(int framesPerSecond);
    /// Passes on what the player did since the last call.
    void PollEvents();
    /// Shows what was drawn.
    void Present();

    /// Whether the player's keys go to this window.
    bool HasFocus() const { return hasFocus; }
    /// The player closed the window, or the process got SIGINT or SIGTERM.
    bool CloseRequested() const { return closeRequested; }

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void ToggleFullscreen();
    void MeasureScreen();
    /// The kept placement if it fits, else the first size in the middle of the first display.
    void ChoosePlacement(bool fullscreen);
    /// Notes the place and size while the window is not full screen, for the next start to come back to.
    void NotePlacement();
    void KeepPlacement();

    SDL_Window* window = nullptr;
    /// Above 1 on a high-density screen, where the mouse is reported in points.
    float pixelsPerPoint = 1;
    bool hasFocus = true;
    bool closeRequested = false;
    WindowPlacement placement;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
};
