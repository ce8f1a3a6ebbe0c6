#pragma once

#include <optional>

/// Where the window stood, as the top-left corner of its frame in points on the desktop, how large it was inside,
/// and whether it filled the screen. It is kept in the data folder beside the preferences, for this machine's window
/// alone, so that the next start brings it back.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// The place and size are then those that leaving full screen comes back to.
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

namespace window_placement {

/// The one kept when the window last closed; none when there is none, or the file is damaged.
std::optional<WindowPlacement> Kept();
/// Written beside the old one and renamed; a failure is logged, as the window opens all the same without it.
void Keep(const WindowPlacement& placement);

/// Whether the window would lie wholly on one of the displays that SDL's video has found.
bool FitsADisplay(const WindowPlacement& placement);

}  // namespace window_placement
