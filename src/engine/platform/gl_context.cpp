/*
 * Creates the process's OpenGL ES 3 context and answers which extensions it has. Both ways to a
 * context, with a given window or on a hidden one, run through CreateWithWindow, which sets
 * `context`; from then on Ensure returns at once. Failures end in a PlatformError that carries
 * SDL's own message.
 */
#include "engine/platform/gl_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gl_context {
namespace {

constexpr int CHANNEL_BITS = 8;

SDL_GLContext context = nullptr;

void AskForEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHANNEL_BITS);
    }
    // SDL takes these sizes as minimums, so 0 means that no depth buffer is required.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // For masks by shape.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, CHANNEL_BITS);
}

[[noreturn]] void FailForLackOfGl() {
    throw PlatformError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
}

}  // namespace

SDL_Window* CreateWithWindow(const char* title, int x, int y, int width, int height, unsigned windowFlags) {
    // SDL reads the attributes while it makes the window and the context, so they have to be set
    // before both.
    AskForEs3();
    SDL_Window* window = SDL_CreateWindow(title, x, y, width, height, windowFlags | SDL_WINDOW_OPENGL);
    if (!window) FailForLackOfGl();
    context = SDL_GL_CreateContext(window);
    if (!context) FailForLackOfGl();
    return window;
}

void Ensure() {
    if (context) return;
    // Without a window nobody polls for the quit event that SDL would turn Ctrl+C into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0) FailForLackOfGl();
    // SDL makes a context only on a window, so a hidden one of a single pixel serves.
    CreateWithWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1, SDL_WINDOW_HIDDEN);
}

bool Has(std::string_view extension) {
    Ensure();
    // Filled on the first call and kept, as the context does not change. Ensure must run first,
    // because these queries need a current context.
    static const std::vector<std::string> extensions = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        std::vector<std::string> names;
        for (GLint index = 0; index < count; ++index) {
            if (const GLubyte* name = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index))) {
                names.emplace_back(reinterpret_cast<const char*>(name));
            }
        }
        return names;
    }();
    return std::ranges::find(extensions, extension) != extensions.end();
}

}  // namespace gl_context
