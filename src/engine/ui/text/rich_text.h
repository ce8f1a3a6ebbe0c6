#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/text/text_style.h"

/// How the tags around a letter make it look.
struct LetterLook {
    FontWeight font = FontWeight::Bold;
    float size = 0;
    bool italic = false;
    /// None where the text's own colour holds.
    std::optional<Color> color;
    /// In ems: every letter stands in the middle of a cell this wide. 0 leaves each its own width.
    float cell = 0;
};

struct Letter {
    char32_t code = 0;
    LetterLook look;
    /// The pen on the baseline, and how far the letter moves it. `TextLayout` fills these in.
    Vec2 pen{0};
    float advance = 0;
};

/// Replaces `letters` with those of a UTF-8 text, following its tags when the style asks for that.
void ReadLetters(std::string_view text, const TextStyle& style, std::vector<Letter>& letters);
