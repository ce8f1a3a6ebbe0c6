/*
 * Picks a typeface for each letter and keeps the letter's distance field in shared atlas pages.
 * Measuring goes straight to the typeface, while `GlyphOf` rasterises a letter once for each
 * typeface and step of thickness. Typefaces, pages and glyphs are function statics, made at first
 * use and kept from then on.
 */
#include "engine/ui/text/fonts.h"

#include <map>
#include <tuple>

#include "engine/core/folders.h"
#include "engine/core/logs.h"
#include "engine/render/texture.h"
#include "engine/ui/text/typeface.h"

namespace {

constexpr int PAGE_SIZE = 1024;
// The free texels keep filtering at a glyph's rim from picking up its neighbour.
constexpr int GAP = 1;
/// Outlines come in steps of this many texels, so that texts of nearly the same look share their glyphs.
constexpr float GROWTH_STEP = 0.25f;
/// The Chinese font has one weight. Thickened by this many texels it sits well beside the bold Latin one.
constexpr float FALLBACK_BOLDNESS = 0.75f;

// A file that cannot be read still gives a typeface, one that has no letters and measures 0.
std::unique_ptr<Typeface> Load(const char* fileName) {
    const Path path = folders::Package() / "fonts" / fileName;
    auto typeface = std::make_unique<Typeface>(files::Read(path).value_or(""));
    if (!typeface->IsUsable()) logs::Error("Cannot read the font {}", path.string());
    return typeface;
}

const Typeface& Latin(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static const auto bold = Load("Quicksand-Bold.ttf");
        return *bold;
    }
    static const auto regular = Load("Quicksand-Medium.ttf");
    return *regular;
}

const Typeface& TypefaceFor(FontWeight weight, char32_t letter) {
    if (Latin(weight).Has(letter)) return Latin(weight);
    static const auto fallback = Load("wqy-microhei.ttc");
    return *fallback;
}

// The distance goes into alpha over white. `FlipRows` puts the bottom row first, as the field
// lists its rows from the top.
Image ToImage(const DistanceField& field) {
    Image image(field.width, field.height);
    std::ranges::transform(field.texels, image.pixels.begin(), [](uint8_t texel) {
        return Pixel{255, 255, 255, texel};
    });
    image.FlipRows();
    return image;
}

/// Fills square pages with glyphs, shelf by shelf.
class GlyphAtlas {
public:
    Glyph Add(const DistanceField& field) {
        // A blank takes no room, and its null texture tells the painter to skip it.
        if (field.texels.empty()) return {};
        // This must precede the use of `pages.back()`, since it may add a page.
        const Vec2i corner = Reserve(field.width + GAP, field.height + GAP);
        pages.back()->Update(corner.x, corner.y, ToImage(field));

        const Vec2 size(field.width, field.height);
        // The lower left corner from the pen: a top of 30 and a height of 40 put the bottom 10
        // texels below the baseline.
        const Vec2 origin(field.left, field.top - field.height);
        const float em = Typeface::TEXELS_PER_EM;
        const float page = PAGE_SIZE;
        return {pages.back().get(), Rect::FromCorners(Vec2(corner) / page, (Vec2(corner) + size) / page),
                Rect::FromCorners(origin / em, (origin + size) / em)};
    }

private:
    Vec2i Reserve(int width, int height) {
        // At x = 1000 a width of 30 would reach 1030, so a new shelf starts above the tallest
        // glyph of this one.
        if (cursor.x + width > PAGE_SIZE) cursor = {0, shelfTop};
        if (pages.empty() || cursor.y + height > PAGE_SIZE) {
            pages.push_back(std::make_unique<Texture>(Image(PAGE_SIZE, PAGE_SIZE), Sampling{.mipmaps = false}));
            cursor = {0, 0};
            shelfTop = 0;
        }
        const Vec2i corner = cursor;
        cursor.x += width;
        shelfTop = std::max(shelfTop, cursor.y + height);
        return corner;
    }

    // Held by pointer, so that the textures that glyphs point to stay put when the vector grows.
    std::vector<std::unique_ptr<Texture>> pages;
    Vec2i cursor{0};
    int shelfTop = 0;
};

}  // namespace

namespace fonts {

float Advance(FontWeight weight, char32_t letter) {
    return TypefaceFor(weight, letter).Advance(letter);
}

float Kerning(FontWeight weight, char32_t left, char32_t right) {
    return Latin(weight).Kerning(left, right);
}

const Glyph& GlyphOf(FontWeight weight, char32_t letter, float outline) {
    static GlyphAtlas atlas;
    static std::map<std::tuple<const Typeface*, char32_t, int>, Glyph> glyphs;

    const Typeface& typeface = TypefaceFor(weight, letter);
    float growth = outline * Typeface::TEXELS_PER_EM;
    if (weight == FontWeight::Bold && &typeface != &Latin(weight)) growth += FALLBACK_BOLDNESS;
    // Growth of 1.1 texels, if within the limit, becomes 4 steps and is drawn as 1.0.
    const auto steps = static_cast<int>(std::round(Clamp(growth, 0, Typeface::MOST_GROWTH) / GROWTH_STEP));

    // Map entries do not move, so references handed out earlier stay valid as letters are added.
    const auto [entry, isNew] = glyphs.try_emplace({&typeface, letter, steps});
    if (isNew) entry->second = atlas.Add(typeface.Rasterise(letter, static_cast<float>(steps) * GROWTH_STEP));
    return entry->second;
}

}  // namespace fonts
