#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// One pixel, with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As on the screen, (0, 0) is the bottom-left pixel, and rows run upwards.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG; none when it is damaged or absurdly large.
    static std::optional<Image> Decode(std::string_view bytes);
    /// The width and height that `Decode` would give, from the header alone.
    static std::optional<Vec2i> Measure(std::string_view bytes);
    std::string EncodePng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void FlipRows();
    /// To half the width and height, in place, each pixel the mean of a block of four as GL makes its mipmaps. An odd
    /// last column or row is left out. Meant for premultiplied pixels.
    void Halve();
};

/// GL keeps colours multiplied by their alpha. These turn straight pixels into such and back, rounding to the nearest.
void Premultiply(std::span<Pixel> pixels);
void Unpremultiply(std::span<Pixel> pixels);
