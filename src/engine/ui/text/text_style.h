#pragma once

#include "engine/core/math.h"
#include "engine/ui/anchor.h"

/// The colour of a text that names none.
inline constexpr Color TEXT_INK{0.29f, 0.173f, 0.42f, 1};

enum class FontWeight { Bold, Regular };

/// What decides where the letters of a text go.
struct TextStyle {
    FontWeight font = FontWeight::Bold;
    /// The height of an em.
    float size = 32;
    /// A multiple of the font's own line height.
    float lineSpacing = 1;
    Alignment align = Alignment::Center;
    bool wrap = true;
    /// Reads `<b>`, `<i>`, `<color=red>`, `<color=#f8b>`, `<size=20>` and `<mspace=0.6em>`. All else stays as written.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// How the letters of a text are painted. Lengths are in the units of the text's size.
struct TextFinish {
    float outline = 0;
    Color outlineColor = Color::White();
    /// How far the shadow is offset; zero for none.
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.25f};

    bool operator==(const TextFinish&) const = default;
};
