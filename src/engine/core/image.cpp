/*
 * Turns PNG and JPEG bytes into rows of pixels and back, and prepares pixels for GL. Decode lets
 * Measure refuse data first, then tries DecodePlainPng and falls back on stb_image. Files store
 * the top row first and Image the bottom one, so both directions turn the rows over.
 */
#include "engine/core/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "engine/core/plain_png.h"

namespace {

constexpr int CHANNELS = 4;
constexpr int LONGEST_SIDE = 8192;

uint8_t ToByte(float level) {
    // Clamped first, since a level outside 0 to 1 would not fit a byte; 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<uint8_t>(std::lround(Clamp01(level) * 255));
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Vec2i> Image::Measure(std::string_view bytes) {
    const bool knownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
    // stb_image takes the size as an int, so Decode's cast relies on this limit.
    if (!knownFormat || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());

    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels)) return std::nullopt;
    if (width > LONGEST_SIDE || height > LONGEST_SIDE) return std::nullopt;
    return Vec2i(width, height);
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const auto measured = Measure(bytes);
    if (!measured) return std::nullopt;
    // A picture from here is returned as it is, without the flip below.
    if (auto plain = DecodePlainPng(bytes, *measured)) return plain;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, CHANNELS), stbi_image_free);
    if (!decoded) return std::nullopt;

    Image image(width, height);
    // The copy counts on a Pixel being exactly four bytes, in the order r, g, b, a that stb_image
    // writes.
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(), image.pixels.size() * CHANNELS);
    image.FlipRows();
    return image;
}

std::string Image::EncodePng() const {
    std::string png;
    // Without pixels there is no top row to point at, so the result is an empty string.
    if (pixels.empty()) return png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    // Starts at the top row and steps backwards through memory, which writes the rows top first
    // without a flipped copy.
    stbi_write_png_to_func(append, &png, width, height, CHANNELS, &At(0, height - 1), -width * CHANNELS);
    return png;
}

void Image::FlipRows() {
    // With five rows, 0 and 4 change places, then 1 and 3; row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

void Image::Halve() {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    // A picture of one column or row keeps it.
    const int right = std::min(1, width - 1);
    // An offset of 0 reads the same pixel twice, so the mean still divides by four.
    const int above = std::min(1, height - 1);
    // Each pixel is written where none is still to be read: no row before the two that it comes from.
    for (int y = 0; y < halfHeight; ++y) {
        const Pixel* lower = &At(0, 2 * y);
        const Pixel* upper = &At(0, 2 * y + above);
        Pixel* out = &pixels[static_cast<size_t>(y) * halfWidth];
        for (int x = 0; x < halfWidth; ++x, lower += 2, upper += 2) {
            const auto mean = [&](uint8_t Pixel::*level) {
                const unsigned sum = lower->*level + lower[right].*level + upper->*level + upper[right].*level;
                // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42 and give 11.
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            out[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    // Set after the loop, because At finds its rows by the old width.
    width = halfWidth;
    height = halfHeight;
    pixels.resize(static_cast<size_t>(width) * height);
}

void Premultiply(std::span<Pixel> pixels) {
    // level * alpha / 255 rounded to the nearest, without a division or a branch: this runs over every texel of a page.
    const auto scale = [](unsigned level, unsigned alpha) {
        // 255 * 255 gives 65153 here, and the next line makes that 255; a plain shift by 8 would
        // give 254 and darken opaque pixels.
        const unsigned product = level * alpha + 128;
        return static_cast<uint8_t>((product + (product >> 8)) >> 8);
    };
    for (Pixel& pixel : pixels) {
        pixel = {scale(pixel.r, pixel.a), scale(pixel.g, pixel.a), scale(pixel.b, pixel.a), pixel.a};
    }
}

void Unpremultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // Alpha 0 has no colour to bring back and would divide by zero; at 255 the levels are
        // already straight.
        if (pixel.a == 0 || pixel.a == UINT8_MAX) continue;
        const auto scale = [&](uint8_t level) {
            // Level 64 at alpha 128 becomes 128. A level above its alpha would pass 255, hence the
            // limit.
            return static_cast<uint8_t>(std::min((level * UINT8_MAX + pixel.a / 2) / pixel.a, int{UINT8_MAX}));
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}
