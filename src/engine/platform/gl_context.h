#pragma once

#include <stdexcept>

/// The machine lacks something that the game needs. The message is one line, fit to show to the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SDL_Window;

/// The process's one OpenGL ES 3 context. It lasts until the process ends, as the textures and shaders in it may.
namespace gl_context {

/// Makes the context, on a new window of the video driver that SDL has started. Throws `PlatformError`.
SDL_Window* CreateWithWindow(const char* title, int width, int height, unsigned windowFlags);

/// Makes a context that needs no display, unless there is a context already. Throws `PlatformError`.
void Ensure();

}  // namespace gl_context
