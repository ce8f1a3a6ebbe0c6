#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/anchor.h"

/// An interface that is described anew in every frame and drawn over everything else, for the tools of the people who
/// build and test the game; the game's own screens are nodes. Places are in interface pixels from the top-left corner,
/// as on a page: one to a screen pixel up to a screen 720 high, more on taller ones, so that it stays legible.
///
/// Its functions may be called only while `Pass` fires. While anything is drawn here, from the frame after it first
/// shows, the game sees no input.
namespace immediate {

/// How a box and its text look.
struct Style {
    Color text = Color::White();
    /// None leaves the box clear.
    std::optional<Color> background;
    /// Where a label's lines stand across the box; only a line that is not wrapped moves.
    Alignment align = Alignment::TopLeft;
    bool wordWrap = false;
    /// Reads the tags that rich text does: `<b>`, `<color=red>`, `<size=14>`...
    bool richText = false;
    /// Between the box's edge and what is inside.
    float padding = 0;
};

/// Fires once a frame, after the late steps and the layout, while the functions below may be called. A listener is
/// best tied to its component.
Event<>& Pass();

/// In interface pixels.
Vec2 ScreenSize();

/// A box at a place on the screen that what follows, up to `EndArea`, is put in, top to bottom. Answers the box.
Rect BeginArea(const Rect& area, const Style& style);
void EndArea();

/// A region as big as what is left of the box, that scrolls what follows, up to `EndScrollView`, over `position`
/// (pixels from its top-left; more than the content allows is taken as its end). Answers where it stands after the
/// player's scrolling in this frame.
Vec2 BeginScrollView(Vec2 position);
void EndScrollView();

/// What follows, up to `EndRow`, stands side by side.
void BeginRow();
void EndRow();

/// Whether it was clicked in this frame.
bool Button(std::string_view label, Vec2 size);
/// Buttons in rows of `columns`, the selected one lit, at least `minHeight` high together. Answers the selection,
/// which is the button clicked in this frame, if any.
int SelectionGrid(int selected, std::span<const std::string> labels, int columns, float minHeight);
void Label(std::string_view text, const Style& style);

/// While off, the buttons that follow take no clicks.
void SetInteractive(bool interactive);

/// Whether the pointer is in a box, and how far it was dragged in this frame while held, downwards positive.
bool PointerIn(const Rect& area);
Vec2 PointerDrag();

/// For the game loop: runs the pass, when anything listens, so that its picture is ready for the cameras.
void RunPass();

}  // namespace immediate
