/*
 * Reads a font from memory, measures its letters in ems and turns them into distance fields.
 * FreeType supplies letters and advances, and stb_truetype the kerning, both from the same bytes.
 * A font that cannot be opened stays harmless to call: it has no letters, measures 0 and gives
 * empty fields.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace {

// The texel value on the letter's edge; higher ones lie inside.
constexpr float EDGE = 128;

/// Moves the edge outwards, and rescales distances that reach `reach` texels to the common spread.
uint8_t Thicken(uint8_t texel, int reach, float growth) {
    // With a `SPREAD` of 8, say, an edge texel of 128 grown by 2 becomes 128 + 2 / 8 * 128 = 160,
    // which is inside.
    const float distance = (texel - EDGE) / EDGE * static_cast<float>(reach) + growth;
    return static_cast<uint8_t>(std::clamp(std::round(EDGE + distance / Typeface::SPREAD * EDGE), 0.f, 255.f));
}

}  // namespace

struct Typeface::File {
    // Both libraries read from this buffer without copying it, so it must stay in place and
    // unchanged as long as they are used.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    /// FreeType does not read the table in which modern fonts keep their kerning.
    stbtt_fontinfo kerning{};
    bool hasKerning = false;
};

Typeface::Typeface(std::string fileBytes) : file(std::make_unique<File>()) {
    file->bytes = std::move(fileBytes);
    const auto* data = reinterpret_cast<const unsigned char*>(file->bytes.data());
    if (FT_Init_FreeType(&file->library) != 0) return;
    if (FT_New_Memory_Face(file->library, data, static_cast<FT_Long>(file->bytes.size()), 0, &file->face) != 0) return;
    FT_Set_Pixel_Sizes(file->face, 0, TEXELS_PER_EM);
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    file->hasKerning = offset >= 0 && stbtt_InitFont(&file->kerning, data, offset) != 0;
}

Typeface::~Typeface() {
    // This frees the face too, and runs before `file` and its bytes go.
    FT_Done_FreeType(file->library);
}

bool Typeface::IsUsable() const {
    return file->face != nullptr;
}

bool Typeface::Has(char32_t letter) const {
    // Index 0 stands for a missing glyph.
    return IsUsable() && FT_Get_Char_Index(file->face, letter) != 0;
}

float Typeface::Advance(char32_t letter) const {
    if (!IsUsable()) return 0;
    FT_Fixed advance = 0;
    // Unscaled advances come in font units: 600 of 1000 units per em give 0.6.
    FT_Get_Advance(file->face, FT_Get_Char_Index(file->face, letter), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / file->face->units_per_EM;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    if (!file->hasKerning) return 0;
    const int units = stbtt_GetCodepointKernAdvance(&file->kerning, static_cast<int>(left), static_cast<int>(right));
    // The face is not null here, as `hasKerning` is set only after it has opened.
    return static_cast<float>(units) / file->face->units_per_EM;
}

DistanceField Typeface::Rasterise(char32_t letter, float growth) const {
    if (!IsUsable()) return {};
    // Growing uses up distance outside the edge, so the field reaches further: a growth of 0.75
    // adds 1 texel.
    const int reach = SPREAD + static_cast<int>(std::ceil(growth));
    FT_Property_Set(file->library, "bsdf", "spread", &reach);

    // Distances are measured on a plain rendering: taken from the outline, they break where its contours overlap.
    if (FT_Load_Char(file->face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot glyph = file->face->glyph;
    // A letter without ink, such as a space, ends here with an empty field.
    if (glyph->bitmap.width == 0 || FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0) return {};

    DistanceField field;
    field.width = static_cast<int>(glyph->bitmap.width);
    field.height = static_cast<int>(glyph->bitmap.rows);
    // Read after the second rendering, which widens the bitmap by the reach and moves its corner.
    field.left = glyph->bitmap_left;
    field.top = glyph->bitmap_top;
    field.texels.reserve(glyph->bitmap.width * glyph->bitmap.rows);
    for (int y = 0; y < field.height; ++y) {
        // Rows lie `pitch` bytes apart, which may differ from the width.
        const uint8_t* row = glyph->bitmap.buffer + y * glyph->bitmap.pitch;
        for (int x = 0; x < field.width; ++x) field.texels.push_back(Thicken(row[x], reach, growth));
    }
    return field;
}
