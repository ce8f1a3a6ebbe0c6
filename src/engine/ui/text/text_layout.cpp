/*
 * Places the letters of a text in a box and adds their quads to a mesh. `Arrange` reads the
 * letters, measures them, breaks them into lines and sets their pens, in that order, as each step
 * uses what the last one stored. `ArrangeToFit` repeats all of it at smaller sizes until the text
 * fits or the limit is reached. `Paint` and `CaretAfter` only read the result, so they need an
 * arrangement first.
 */
#include "engine/ui/text/text_layout.h"

#include <limits>

#include "engine/ui/text/fonts.h"
#include "engine/ui/ui_mesh.h"

namespace {

/// A box that was sized to its text must not break it because of rounding.
constexpr float TOLERANCE = 0.01f;
constexpr float FIT_STEP = 0.95f;
/// In ems from the pen.
constexpr Rect CARET{-0.03f, -0.15f, 0.06f, 1};
constexpr float ITALIC_SLANT = 0.2f;
// 0.95 + 0.25 = 1.2 ems.
constexpr float LINE_HEIGHT = fonts::ASCENT + fonts::DESCENT;

constexpr std::u32string_view NEVER_STARTS_LINE = U"，。、！？：；）》」』】”’…,.!?:;)";
constexpr std::u32string_view NEVER_ENDS_LINE = U"（《「『【“‘(";

// The ranges also cover Chinese punctuation and full-width forms.
bool IsChinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No line breaks before a blank, so blanks hang at a line's end, where they do not count
    // towards its width.
    if (IsBlank(after) || NEVER_STARTS_LINE.find(after) != std::u32string_view::npos) return false;
    if (NEVER_ENDS_LINE.find(before) != std::u32string_view::npos) return false;
    return before == ' ' || before == '-' || IsChinese(before) || IsChinese(after);
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Rect& box) {
    ReadLetters(text, style, letters);
    Measure();
    BreakLines(style.wrap ? box.width : std::numeric_limits<float>::infinity(), style.size);
    Place(style, box);
}

void TextLayout::ArrangeToFit(std::string_view text, const TextStyle& style, const Rect& box, float smallest) {
    // The size is raised to this floor in the end, which stops the loop even when nothing fits.
    smallest = std::max(smallest, 1.0f);
    // Sizes run 32, 30.4, 28.88 and so on. Letters with a `<size>` tag keep their size, as only
    // the style's own shrinks.
    for (TextStyle tried = style;; tried.size = std::max(tried.size * FIT_STEP, smallest)) {
        Arrange(text, tried, box);
        const bool fits = !brokeWord && size.x <= box.width + TOLERANCE && size.y <= box.height + TOLERANCE;
        if (fits || tried.size <= smallest) return;
    }
}

Rect TextLayout::CaretAfter(size_t count) const {
    count = std::min(count, letters.size());
    const Vec2 pen = count == 0 ? start : letters[count - 1].pen + Vec2(letters[count - 1].advance, 0);
    // `BreakLines` leaves at least one line, even for an empty text. The bar takes its height from
    // the first line, whichever line it stands in.
    const float em = lines.front().em;
    return Rect::FromCorners(pen + CARET.Min() * em, pen + CARET.Max() * em);
}

void TextLayout::Measure() {
    for (size_t index = 0; index < letters.size(); ++index) {
        Letter& letter = letters[index];
        // Its advance stays 0.
        if (letter.code == '\n') continue;
        float ems = fonts::Advance(letter.look.font, letter.code);
        if (index + 1 < letters.size()) ems += fonts::Kerning(letter.look.font, letter.code, letters[index + 1].code);
        // A cell replaces the letter's width and kerning alike: 0.6 ems at size 20 move the pen by
        // 12 for every letter.
        letter.advance = (letter.look.cell > 0 ? letter.look.cell : ems) * letter.look.size;
    }
}

void TextLayout::BreakLines(float width, float plainSize) {
    lines.clear();
    brokeWord = false;
    // `FindLineEnd` returns more than `first` in every case, or this would not end.
    for (size_t first = 0; first < letters.size(); first = lines.back().end) {
        Line line{first, FindLineEnd(first, width)};
        float pen = 0;
        for (size_t index = line.first; index < line.end; ++index) {
            pen += letters[index].advance;
            if (!IsBlank(letters[index].code)) line.width = pen;
            line.em = std::max(line.em, letters[index].look.size);
        }
        lines.push_back(line);
    }
    // An empty text, or one that ends in a newline, gets a last line without letters, so that it
    // still has a height.
    if (letters.empty() || letters.back().code == '\n') lines.push_back({letters.size(), letters.size(), 0, plainSize});
}

size_t TextLayout::FindLineEnd(size_t first, float width) {
    size_t lastBreak = first;
    float pen = 0;
    for (size_t index = first; index < letters.size(); ++index) {
        const char32_t code = letters[index].code;
        if (code == '\n') return index + 1;
        if (index > first && MayBreakBetween(letters[index - 1].code, code)) lastBreak = index;
        pen += letters[index].advance;
        // Blanks may overrun the width, and a line's first letter is taken however wide it is.
        // With a width of 35 and letters of 10, `ab cd` overruns at `c`, and the line ends after
        // the blank.
        if (pen <= width + TOLERANCE || IsBlank(code) || index == first) continue;
        if (lastBreak > first) return lastBreak;
        // Tells `ArrangeToFit` to try a smaller size although the lines now fit the width.
        brokeWord = true;
        return index;
    }
    return letters.size();
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
    size = Vec2(0);
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        // Spacing counts between lines but not below the last: two lines of size 20 at spacing 1.5
        // give 36 + 24 = 60.
        size.y += line.em * LINE_HEIGHT * (&line == &lines.back() ? 1 : style.lineSpacing);
    }

    const Vec2 align = FractionOf(style.align);
    // Y rises, so lines are placed from the top down. In a box from 0 to 100, a text 60 high with
    // `align.y` at 0.5 has its top at 20 + 60 = 80.
    float top = box.y + (box.height - size.y) * align.y + size.y;
    for (const Line& line : lines) {
        // The largest letter sets the baseline, which smaller letters on the line share.
        Vec2 pen(box.x + (box.width - line.width) * align.x, top - line.em * fonts::ASCENT);
        if (&line == &lines.front()) start = pen;
        for (size_t index = line.first; index < line.end; ++index) {
            letters[index].pen = pen;
            pen.x += letters[index].advance;
        }
        top -= line.em * LINE_HEIGHT * style.lineSpacing;
    }
}

void TextLayout::Paint(UiMesh& mesh, const TextFinish& finish, Color color) const {
    const auto paintLayer = [&](float outline, Vec2 offset, std::optional<Color> layerColor) {
        for (const Letter& letter : letters) {
            // A size of 0 must not reach the division by `em` below.
            if (IsBlank(letter.code) || letter.look.size <= 0) continue;
            const float em = letter.look.size;
            const Glyph& glyph = fonts::GlyphOf(letter.look.font, letter.code, outline / em);
            if (!glyph.texture) continue;
            Vec2 pen = letter.pen + offset;
            // Centres the letter in its cell: an advance of 12 and an own width of 8 shift it by
            // 2.
            if (letter.look.cell > 0)
                pen.x += (letter.advance - fonts::Advance(letter.look.font, letter.code) * em) / 2;
            mesh.AddQuad({glyph.texture, Blend::Normal, true},
                         Rect::FromCorners(pen + glyph.area.Min() * em, pen + glyph.area.Max() * em), glyph.uv,
                         layerColor.value_or(letter.look.color.value_or(color)), letter.look.italic ? ITALIC_SLANT : 0);
        }
    };
    // The shadow is as thick as the outline. Both layers override tag colours, which show in the
    // last layer alone.
    if (finish.shadow != Vec2(0)) paintLayer(finish.outline, finish.shadow, finish.shadowColor);
    if (finish.outline > 0) paintLayer(finish.outline, Vec2(0), finish.outlineColor);
    paintLayer(0, Vec2(0), std::nullopt);
}
