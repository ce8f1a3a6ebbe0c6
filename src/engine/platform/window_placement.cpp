/*
 * Stores the window's placement as a small JSON map and reads it back. Reading is all or nothing:
 * a missing file, a missing key or a value of the wrong kind gives no placement rather than a
 * half-filled one. Whether a placement still suits the displays is a separate question, which the
 * caller puts to FitsADisplay.
 */
#include "engine/platform/window_placement.h"

#include <SDL.h>

#include "engine/core/folders.h"
#include "engine/core/logs.h"
#include "engine/core/value.h"

namespace window_placement {
namespace {

constexpr const char* FILE_NAME = "window.json";

Path File() {
    return folders::Data() / FILE_NAME;
}

// An absent key and a value that is not an integer give the same empty answer, so Kept needs one
// test for each number.
std::optional<int> WholeNumber(const Value& file, std::string_view key) {
    const Value* number = file.Find(key);
    return number && number->IsInt() ? std::optional(number->AsInt()) : std::nullopt;
}

}  // namespace

std::optional<WindowPlacement> Kept() {
    const std::optional<std::string> text = files::Read(File());
    if (!text) return std::nullopt;
    try {
        const Value file = Value::FromJson(*text);
        if (!file.IsMap()) return std::nullopt;
        const std::optional<int> x = WholeNumber(file, "x");
        const std::optional<int> y = WholeNumber(file, "y");
        const std::optional<int> width = WholeNumber(file, "width");
        const std::optional<int> height = WholeNumber(file, "height");
        const Value* fullscreen = file.Find("fullscreen");
        if (!x || !y || !width || !height || !fullscreen || !fullscreen->IsBool()) return std::nullopt;
        // Filled by position, so this order must match the members of WindowPlacement.
        return WindowPlacement{*x, *y, *width, *height, fullscreen->AsBool()};
    } catch (const std::exception& error) {
        logs::Warning("The window's place is not readable: {}", error.what());
        return std::nullopt;
    }
}

void Keep(const WindowPlacement& placement) {
    const Value file = Value::Map{{"x", placement.x},
                                  {"y", placement.y},
                                  {"width", placement.width},
                                  {"height", placement.height},
                                  {"fullscreen", placement.fullscreen}};
    try {
        files::Replace(File(), file.ToJson(1));
    } catch (const std::exception& error) {
        logs::Warning("Cannot keep the window's place: {}", error.what());
    }
}

bool FitsADisplay(const WindowPlacement& placement) {
    // Kept checks only that the sizes are integers, so zero and negative ones are turned away
    // here.
    if (placement.width <= 0 || placement.height <= 0) return false;
    const SDL_Rect window{placement.x, placement.y, placement.width, placement.height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        SDL_Rect overlap;
        if (SDL_GetDisplayBounds(display, &bounds) != 0 || !SDL_IntersectRect(&window, &bounds, &overlap)) continue;
        // The overlap is as large as the window only if the window lies wholly inside. At x 1000
        // and width 1280, a display from 0 to 1920 gives overlap.w 920, so it does not count.
        if (overlap.w == window.w && overlap.h == window.h) return true;
    }
    return false;
}

}  // namespace window_placement
