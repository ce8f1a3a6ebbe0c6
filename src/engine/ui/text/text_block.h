#pragma once

#include <string>

#include "engine/ui/text/text_layout.h"

/// A layout that remembers what it was made from, so that a text which stays the same costs nothing.
class TextBlock {
public:
    /// The text shrinks to fit the box, as far as `smallest`.
    const TextLayout& Arrange(const std::string& text, const TextStyle& style, const Rect& box, float smallest);
    /// Whether painting would give anything other than it gave last time.
    bool NeedsPaint(const TextFinish& finish, Color color) const;
    void Paint(UiMesh& mesh, const TextFinish& finish, Color color);

private:
    struct Setting {
        TextStyle style;
        Rect box;
        float smallest = 0;

        bool operator==(const Setting&) const = default;
    };

    TextLayout layout;
    std::string arrangedText;
    std::optional<Setting> arranged;
    std::optional<std::pair<TextFinish, Color>> painted;
};
