#pragma once

#include <stdexcept>
#include <string_view>

/// The machine lacks something that the game needs. The message is one line, fit to show to the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SDL_Window;

/// The process's one OpenGL ES 3 context. It lasts until the process ends, as the textures and shaders in it may.
namespace gl_context {

/// Makes the context, on a new window of the video driver that SDL has started, at that place or SDL's
/// `SDL_WINDOWPOS_...` choice. Throws `PlatformError`.
SDL_Window* CreateWithWindow(const char* title, int x, int y, int width, int height, unsigned windowFlags);

/// Makes a context that needs no display, unless there is a context already. Throws `PlatformError`.
void Ensure();

/// Whether the context has the GL extension of that name, such as "GL_EXT_texture_compression_s3tc".
bool Has(std::string_view extension);

}  // namespace gl_context
