#pragma once

#include "engine/core/math.h"
#include "engine/ui/text/text_style.h"

class Texture;

/// Where a letter's distance field lies in the glyph atlas.
struct Glyph {
    /// None for a blank.
    const Texture* texture = nullptr;
    Rect uv;
    /// In ems, from the pen on the baseline.
    Rect area;
};

/// The packaged fonts: Latin letters in two weights, and a Chinese font for whatever those lack. Lengths are in ems.
namespace fonts {

inline constexpr float ASCENT = 0.95f;
inline constexpr float DESCENT = 0.25f;

float Advance(FontWeight weight, char32_t letter);
float Kerning(FontWeight weight, char32_t left, char32_t right);
/// The letter thickened by `outline`. It enters the atlas when first asked for, and stays.
const Glyph& GlyphOf(FontWeight weight, char32_t letter, float outline);

}  // namespace fonts
