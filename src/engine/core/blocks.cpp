/*
 * Squeezes premultiplied pictures into DXT5 blocks and back, and packs a chain of shrinking levels
 * into one file. `Compress` cuts the picture into 4x4 tiles for `PutBlock`, which settles the
 * colours first and then fits the alphas to the colours that the block really holds. Encoder and
 * decoder share `Palette` and `Alphas`, so choices are judged by the very values that `Decompress`
 * gives. `Chain::Encode` writes a header and the levels back to back, and `Chain::Read` checks
 * both and hands out views into the same bytes.
 */
#include "engine/core/blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace blocks {

namespace {

constexpr int SIDE = 4;
constexpr int TEXELS = SIDE * SIDE;
constexpr char MAGIC[4] = {'B', 'L', 'K', '5'};
constexpr size_t HEADER_BYTES = 16;
constexpr uint32_t LONGEST_SIDE = 8192;
// Enough to bring the longest side down to one pixel: 8192 >> 13 is 1, at the 14th level.
constexpr uint32_t MOST_LEVELS = 14;
/// Least-squares passes over the colour ends once a first guess has its choices.
constexpr int REFINEMENTS = 2;

using Block = std::array<Pixel, TEXELS>;

struct Rgb {
    float r = 0, g = 0, b = 0;

    Rgb operator+(Rgb other) const { return {r + other.r, g + other.g, b + other.b}; }
    Rgb operator-(Rgb other) const { return {r - other.r, g - other.g, b - other.b}; }
    Rgb operator*(float scale) const { return {r * scale, g * scale, b * scale}; }
    float Dot(Rgb other) const { return r * other.r + g * other.g + b * other.b; }
};

Rgb ToRgb(Pixel pixel) {
    return {float(pixel.r), float(pixel.g), float(pixel.b)};
}

uint16_t To565(Rgb colour) {
    const auto level = [](float value, int most) {
        // Fitted ends can fall outside 0 to 255, hence the clamp. A red of 128 becomes 15.56,
        // rounded to 16.
        return static_cast<uint16_t>(std::lround(std::clamp(value, 0.0f, 255.0f) * most / 255));
    };
    return static_cast<uint16_t>(level(colour.r, 31) << 11 | level(colour.g, 63) << 5 | level(colour.b, 31));
}

/// As GL widens the five and six bits back to eight.
std::array<int, 3> From565(uint16_t packed) {
    const int r = packed >> 11 & 31, g = packed >> 5 & 63, b = packed & 31;
    // Repeating the top bits at the bottom makes 31 come out as 255 and 0 as 0; a red of 16 gives
    // 132.
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

/// The four colours that a block's two ends give.
std::array<std::array<int, 3>, 4> Palette(uint16_t first, uint16_t second) {
    const std::array<int, 3> a = From565(first), b = From565(second);
    std::array<std::array<int, 3>, 4> colours{a, b};
    for (int channel = 0; channel < 3; ++channel) {
        // Picks do not run in order along the line: 2 lies next to the first end and 3 next to the
        // second. Ends of 255 and 0 give 170 and 85.
        colours[2][channel] = (2 * a[channel] + b[channel]) / 3;
        colours[3][channel] = (a[channel] + 2 * b[channel]) / 3;
    }
    return colours;
}

struct ColourChoice {
    uint16_t first = 0, second = 0;
    std::array<uint8_t, TEXELS> picks{};
    int64_t error = std::numeric_limits<int64_t>::max();
};

// Gives each texel the nearest of the four colours by squared distance, and adds up the error.
// Alpha plays no part, and in a tie the lower pick stays.
ColourChoice Choose(const Block& block, uint16_t first, uint16_t second) {
    const auto palette = Palette(first, second);
    ColourChoice choice{first, second, {}, 0};
    for (int texel = 0; texel < TEXELS; ++texel) {
        const Pixel pixel = block[texel];
        int64_t best = std::numeric_limits<int64_t>::max();
        for (int pick = 0; pick < 4; ++pick) {
            const int dr = palette[pick][0] - pixel.r, dg = palette[pick][1] - pixel.g, db = palette[pick][2] - pixel.b;
            const int64_t error = dr * dr + dg * dg + db * db;
            if (error < best) {
                best = error;
                choice.picks[texel] = static_cast<uint8_t>(pick);
            }
        }
        choice.error += best;
    }
    return choice;
}

/// The ends that fit the colours best for the choices made, by least squares.
std::optional<std::pair<Rgb, Rgb>> FitEnds(const Block& block, const std::array<uint8_t, TEXELS>& picks) {
    // How much of the first end each pick holds; the rest is the second end's.
    constexpr float SHARE_OF_FIRST[4] = {1, 0, 2.0f / 3, 1.0f / 3};
    // The sums of the 2x2 normal equations: `aa`, `ab` and `bb` from the shares, `ac` and `bc`
    // from the shares times the colours.
    float aa = 0, ab = 0, bb = 0;
    Rgb ac, bc;
    for (int texel = 0; texel < TEXELS; ++texel) {
        const float a = SHARE_OF_FIRST[picks[texel]], b = 1 - a;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        ac = ac + ToRgb(block[texel]) * a;
        bc = bc + ToRgb(block[texel]) * b;
    }
    const float determinant = aa * bb - ab * ab;
    // When all texels share one pick, the two ends cannot be told apart: sixteen of pick 0 give
    // `aa` 16 and the others 0, so the determinant is 0.
    if (std::abs(determinant) < 1e-6f) return std::nullopt;
    // Cramer's rule. With eight texels on pick 0 and eight on pick 1, `aa` and `bb` are 8 and `ab`
    // is 0, so each end becomes the mean of its own eight.
    return std::pair((ac * bb - bc * ab) * (1 / determinant), (bc * aa - ac * ab) * (1 / determinant));
}

// Takes the first ends from the extremes along the colours' main axis, then alternates between
// fitting ends to the picks and picking anew, for as long as the error falls.
ColourChoice ChooseColours(const Block& block) {
    Rgb mean;
    for (const Pixel pixel : block) mean = mean + ToRgb(pixel);
    mean = mean * (1.0f / TEXELS);
    // The line through the colours along which they spread the most, by power iteration on their covariance.
    float cov[6] = {};
    for (const Pixel pixel : block) {
        const Rgb d = ToRgb(pixel) - mean;
        // Six sums hold the symmetric 3x3 matrix. They are not divided by the count, since only
        // the direction matters.
        cov[0] += d.r * d.r, cov[1] += d.r * d.g, cov[2] += d.r * d.b;
        cov[3] += d.g * d.g, cov[4] += d.g * d.b, cov[5] += d.b * d.b;
    }
    Rgb axis{1, 1, 1};
    for (int step = 0; step < 8; ++step) {
        axis = {cov[0] * axis.r + cov[1] * axis.g + cov[2] * axis.b,
                cov[1] * axis.r + cov[3] * axis.g + cov[4] * axis.b,
                cov[2] * axis.r + cov[4] * axis.g + cov[5] * axis.b};
        const float length = std::sqrt(axis.Dot(axis));
        // In a block of one colour the matrix is zero and so is the axis. Stopping here avoids a
        // division by zero, and both ends then fall on the mean.
        if (length < 1e-6f) break;
        axis = axis * (1 / length);
    }
    float low = 0, high = 0;
    for (const Pixel pixel : block) {
        const float along = (ToRgb(pixel) - mean).Dot(axis);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    // Ends drawn in a little, as the colours between them lie nearer the middle.
    const float inset = (high - low) / 16;
    // A spread from -80 to 80 has an inset of 10, so the ends start at 70 and -70 along the axis.
    ColourChoice best = Choose(block, To565(mean + axis * (high - inset)), To565(mean + axis * (low + inset)));
    for (int pass = 0; pass < REFINEMENTS && best.error > 0; ++pass) {
        const auto ends = FitEnds(block, best.picks);
        if (!ends) break;
        const ColourChoice refined = Choose(block, To565(ends->first), To565(ends->second));
        // Rounding the ends to 565 can undo what the fit gained, so a result that is no better is
        // dropped.
        if (refined.error >= best.error) break;
        best = refined;
    }
    return best;
}

/// Writes the colour half of a block, and gives the colours that it holds.
std::array<std::array<int, 3>, TEXELS> PutColours(const Block& block, uint8_t* out) {
    ColourChoice choice = ChooseColours(block);
    // The first end is kept the greater, so that even a reader of the 3-colour form of these blocks sees four.
    if (choice.first < choice.second) {
        std::swap(choice.first, choice.second);
        // Swapping the ends mirrors the palette: 0 trades places with 1, and 2 with 3, which is
        // what flipping the lowest bit does.
        for (uint8_t& pick : choice.picks) pick = static_cast<uint8_t>(pick ^ 1);
    } else if (choice.first == choice.second) {
        // With equal ends every pick gives the same colour here, but the 3-colour form reads pick
        // 3 as black; pick 0 holds in both.
        choice.picks.fill(0);
    }
    uint32_t picks = 0;
    // Texel 0 takes the lowest two bits, and the bytes go out lowest first.
    for (int texel = 0; texel < TEXELS; ++texel) picks |= uint32_t{choice.picks[texel]} << (2 * texel);
    out[0] = static_cast<uint8_t>(choice.first), out[1] = static_cast<uint8_t>(choice.first >> 8);
    out[2] = static_cast<uint8_t>(choice.second), out[3] = static_cast<uint8_t>(choice.second >> 8);
    for (int index = 0; index < 4; ++index) out[4 + index] = static_cast<uint8_t>(picks >> (8 * index));
    const auto palette = Palette(choice.first, choice.second);
    std::array<std::array<int, 3>, TEXELS> colours;
    for (int texel = 0; texel < TEXELS; ++texel) colours[texel] = palette[choice.picks[texel]];
    return colours;
}

/// The alpha of a part-clear texel, moved to fit the colour that its block holds for it. A premultiplied texel is a
/// colour and how much of the pixel it covers; four colours a block cannot keep the two in step, and a rim of one
/// colour drawn over the same colour would show. This cover looks best over its own colour and over white together.
uint8_t CoverForColour(Pixel texel, const std::array<int, 3>& colour) {
    // Clear and opaque texels keep their alpha exactly, so empty areas stay empty and solid ones
    // solid.
    if (texel.a == 0 || texel.a == 255) return texel.a;
    const int was[3] = {texel.r, texel.g, texel.b};
    float moved = 0, weight = 0;
    for (int channel = 0; channel < 3; ++channel) {
        // The texel's colour with the premultiplication undone, from 0 to 1; the cap catches a
        // channel greater than its alpha.
        const float own = std::min(float(was[channel]) / texel.a, 1.0f);
        // Over a background b, the error in a channel is the change in colour less the change in
        // alpha times b. Least squares over b = `own` and b = 1 give these sums. A grey of 50 at
        // alpha 100, held as 60, has `own` 0.5: 45 / 3.75 = 12, so the alpha becomes 112.
        moved += float(colour[channel] - was[channel]) * (own + 1);
        weight += own * own + 1;
    }
    return static_cast<uint8_t>(std::clamp<long>(std::lround(texel.a + moved / weight), 0, 255));
}

/// The eight alphas that a block's two levels give: six between them when the first is the higher, else four
/// between them and then clear and opaque.
std::array<int, 8> Alphas(int first, int second) {
    std::array<int, 8> alphas{first, second};
    if (first > second) {
        // Levels 255 and 0 give 218 for pick 2, down to 36 for pick 7.
        for (int pick = 2; pick < 8; ++pick) alphas[pick] = ((8 - pick) * first + (pick - 1) * second) / 7;
    } else {
        // Equal levels come here too. Levels 50 and 100 give 60, 70, 80 and 90.
        for (int pick = 2; pick < 6; ++pick) alphas[pick] = ((6 - pick) * first + (pick - 1) * second) / 5;
        alphas[6] = 0;
        alphas[7] = 255;
    }
    return alphas;
}

struct AlphaChoice {
    int first = 0, second = 0;
    std::array<uint8_t, TEXELS> picks{};
    int64_t error = 0;
};

// The order of the two levels matters, as it decides in `Alphas` which set of eight is on offer.
AlphaChoice ChooseAlphas(const Block& block, int first, int second) {
    const auto alphas = Alphas(first, second);
    AlphaChoice choice{first, second};
    for (int texel = 0; texel < TEXELS; ++texel) {
        int best = std::numeric_limits<int>::max();
        for (int pick = 0; pick < 8; ++pick) {
            const int error = (alphas[pick] - block[texel].a) * (alphas[pick] - block[texel].a);
            if (error < best) {
                best = error;
                choice.picks[texel] = static_cast<uint8_t>(pick);
            }
        }
        choice.error += best;
    }
    return choice;
}

void PutAlphas(const Block& block, uint8_t* out) {
    int low = 255, high = 0, lowBetween = 255, highBetween = 0;
    for (const Pixel pixel : block) {
        low = std::min<int>(low, pixel.a);
        high = std::max<int>(high, pixel.a);
        if (pixel.a != 0 && pixel.a != 255) {
            // Clear and opaque texels stay out of this range, as the second form has exact values
            // for both.
            lowBetween = std::min<int>(lowBetween, pixel.a);
            highBetween = std::max<int>(highBetween, pixel.a);
        }
    }
    // The higher level first asks for six steps between. If all alphas are equal, both levels are
    // that alpha and the error is 0.
    AlphaChoice choice = ChooseAlphas(block, high, low);
    // The edge of a shape, from clear to opaque, is often better with clear and opaque exact.
    if (high > low && lowBetween < highBetween) {
        // The lower level first asks for the form with exact 0 and 255. Alphas of 0, 100, 120 and
        // 255 fit levels 100 and 120 without error, while levels 255 and 0 offer only 109 for both
        // middle ones.
        const AlphaChoice edge = ChooseAlphas(block, lowBetween, highBetween);
        if (edge.error < choice.error) choice = edge;
    }
    if (choice.first == choice.second) choice.picks.fill(0);
    uint64_t picks = 0;
    // Sixteen picks of three bits make 48 bits, which need the wider type and fill the six bytes
    // left.
    for (int texel = 0; texel < TEXELS; ++texel) picks |= uint64_t{choice.picks[texel]} << (3 * texel);
    out[0] = static_cast<uint8_t>(choice.first);
    out[1] = static_cast<uint8_t>(choice.second);
    for (int index = 0; index < 6; ++index) out[2 + index] = static_cast<uint8_t>(picks >> (8 * index));
}

void PutBlock(const Block& block, uint8_t* out) {
    if (std::ranges::all_of(block, [](Pixel pixel) { return pixel == Pixel{}; })) {
        // Zero bytes read back as black with alpha 0: both levels are 0, and every pick is the
        // first.
        std::memset(out, 0, BYTES_A_BLOCK);
        return;
    }
    // Colour fills bytes 8 to 15, behind the alpha, but is written first because the covers depend
    // on its result.
    const auto colours = PutColours(block, out + 8);
    Block covers = block;
    for (int texel = 0; texel < TEXELS; ++texel) covers[texel].a = CoverForColour(block[texel], colours[texel]);
    PutAlphas(covers, out);
}

void TakeBlock(const uint8_t* in, Block& block) {
    const auto alphas = Alphas(in[0], in[1]);
    uint64_t alphaPicks = 0;
    for (int index = 0; index < 6; ++index) alphaPicks |= uint64_t{in[2 + index]} << (8 * index);
    const uint16_t first = static_cast<uint16_t>(in[8] | in[9] << 8);
    const uint16_t second = static_cast<uint16_t>(in[10] | in[11] << 8);
    // Always four colours, whichever end is greater, as DXT5 has no 3-colour form.
    const auto colours = Palette(first, second);
    uint32_t colourPicks = 0;
    for (int index = 0; index < 4; ++index) colourPicks |= uint32_t{in[12 + index]} << (8 * index);
    for (int texel = 0; texel < TEXELS; ++texel) {
        // Texel 5, say, has its colour pick in bits 10 and 11 and its alpha pick in bits 15 to 17.
        const auto& colour = colours[colourPicks >> (2 * texel) & 3];
        block[texel] = {static_cast<uint8_t>(colour[0]), static_cast<uint8_t>(colour[1]),
                        static_cast<uint8_t>(colour[2]), static_cast<uint8_t>(alphas[alphaPicks >> (3 * texel) & 7])};
    }
}

void PutUint32(std::string& out, uint32_t value) {
    // Lowest byte first, whatever the machine's own order: 8192 is written as 0, 32, 0, 0.
    for (int index = 0; index < 4; ++index) out.push_back(static_cast<char>(value >> (8 * index)));
}

uint32_t TakeUint32(std::string_view in, size_t at) {
    uint32_t value = 0;
    // Going through `uint8_t` keeps a byte of 128 or more from spreading its sign over the higher
    // bytes. The caller must see to it that four bytes are there.
    for (int index = 0; index < 4; ++index) value |= uint32_t{static_cast<uint8_t>(in[at + index])} << (8 * index);
    return value;
}

}  // namespace

size_t Bytes(int width, int height) {
    // Rounds each side up to whole blocks: 5x5 pixels take 2x2 blocks, 64 bytes.
    return static_cast<size_t>((width + SIDE - 1) / SIDE) * ((height + SIDE - 1) / SIDE) * BYTES_A_BLOCK;
}

std::string Compress(const Image& premultiplied) {
    const int across = (premultiplied.width + SIDE - 1) / SIDE;
    const int down = (premultiplied.height + SIDE - 1) / SIDE;
    std::string out(Bytes(premultiplied.width, premultiplied.height), '\0');
    auto* next = reinterpret_cast<uint8_t*>(out.data());
    Block block;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column, next += BYTES_A_BLOCK) {
            // A block that overhangs the picture repeats its last column and row.
            for (int texel = 0; texel < TEXELS; ++texel) {
                // At a width of 5, the second block asks for columns 4 to 7 and gets column 4 each
                // time.
                const int x = std::min(column * SIDE + texel % SIDE, premultiplied.width - 1);
                const int y = std::min(row * SIDE + texel / SIDE, premultiplied.height - 1);
                block[texel] = premultiplied.At(x, y);
            }
            PutBlock(block, next);
        }
    }
    return out;
}

Image Decompress(std::string_view blocks, int width, int height) {
    Image image(width, height);
    // With too few bytes the image goes back as it was constructed, and nothing is read past the
    // end.
    if (blocks.size() < Bytes(width, height)) return image;
    const auto* next = reinterpret_cast<const uint8_t*>(blocks.data());
    Block block;
    for (int row = 0; row * SIDE < height; ++row) {
        for (int column = 0; column * SIDE < width; ++column, next += BYTES_A_BLOCK) {
            TakeBlock(next, block);
            for (int texel = 0; texel < TEXELS; ++texel) {
                const int x = column * SIDE + texel % SIDE, y = row * SIDE + texel / SIDE;
                // Texels that only padded an overhanging block are dropped.
                if (x < width && y < height) image.At(x, y) = block[texel];
            }
        }
    }
    return image;
}

std::string Chain::Encode(Image premultiplied, int levels) {
    // Levels stop before either side would shift to 0, and there is at least one. An 8x2 picture
    // asked for five gets two: 8x2 and 4x1.
    int fitting = 1;
    while (fitting < levels && premultiplied.width >> fitting > 0 && premultiplied.height >> fitting > 0) ++fitting;
    levels = fitting;
    std::string out(MAGIC, sizeof MAGIC);
    PutUint32(out, static_cast<uint32_t>(premultiplied.width));
    PutUint32(out, static_cast<uint32_t>(premultiplied.height));
    PutUint32(out, static_cast<uint32_t>(levels));
    for (int level = 0; level < levels; ++level) {
        // Each level is halved from the pixels, not from the blocks, so the loss of squeezing does
        // not add up.
        if (level > 0) premultiplied.Halve();
        out += Compress(premultiplied);
    }
    return out;
}

std::optional<Chain> Chain::Read(std::string_view file) {
    // The size is checked before the header's numbers are read, as `TakeUint32` checks nothing
    // itself.
    if (file.size() < HEADER_BYTES || !file.starts_with(std::string_view(MAGIC, sizeof MAGIC))) return std::nullopt;
    const uint32_t width = TakeUint32(file, 4), height = TakeUint32(file, 8), levels = TakeUint32(file, 12);
    // These bounds also keep the casts to `int`, the shifts by level and the byte counts in range.
    if (width == 0 || height == 0 || width > LONGEST_SIDE || height > LONGEST_SIDE || levels == 0 ||
        levels > MOST_LEVELS) {
        return std::nullopt;
    }
    Chain chain{static_cast<int>(width), static_cast<int>(height)};
    size_t at = HEADER_BYTES;
    for (int level = 0; level < static_cast<int>(levels); ++level) {
        const size_t bytes = Bytes(chain.LevelWidth(level), chain.LevelHeight(level));
        // `at` never passes the file's size, as it only grows by bytes found to be there, so the
        // subtraction cannot wrap.
        if (file.size() - at < bytes) return std::nullopt;
        chain.levels.push_back(file.substr(at, bytes));
        at += bytes;
    }
    // Bytes left over are refused as well: an 8x8 picture with two levels must be exactly 16 + 64
    // + 16 = 96 bytes.
    if (at != file.size()) return std::nullopt;
    return chain;
}

}  // namespace blocks
