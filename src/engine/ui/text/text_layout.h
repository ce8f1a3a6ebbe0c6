#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/rich_text.h"

class UiMesh;

/// The letters of a text, broken into lines and placed in a box.
class TextLayout {
public:
    /// Lines break at blanks, after hyphens and between Chinese letters; inside a word only when it fills a line alone.
    /// What does not fit runs over the box's edges.
    void Arrange(std::string_view text, const TextStyle& style, const Rect& box);
    /// As `Arrange`, but shrinks the text, at most to `smallest`, until it fits with every word whole.
    void ArrangeToFit(std::string_view text, const TextStyle& style, const Rect& box, float smallest);

    std::span<const Letter> Letters() const { return letters; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// The widest line, and the height of all lines.
    Vec2 Size() const { return size; }
    /// The thin bar that stands behind that many letters.
    Rect CaretAfter(size_t count) const;

    /// Adds the shadow, the outline and the letters, which take `color` unless a tag gave them their own.
    void Paint(UiMesh& mesh, const TextFinish& finish, Color color) const;

private:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        /// Without the blanks at its end.
        float width = 0;
        /// The size of its largest letter.
        float em = 0;
    };

    void Measure();
    void BreakLines(float width, float plainSize);
    size_t FindLineEnd(size_t first, float width);
    void Place(const TextStyle& style, const Rect& box);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    Vec2 size{0};
    /// The pen at the start of the first line.
    Vec2 start{0};
    bool brokeWord = false;
};
