#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/math.h"

/// The octagon round the texels of a picture that are not clear. A sprite's quad cut to it draws the same pixels, but
/// software GL fills fewer of them. Its sides are in fractions of the picture from the bottom-left, as `u` across and
/// `v` upwards: the bounds, and the least and greatest `u + v` and `u - v`.
struct SpriteHull {
    /// Each triangle costs software GL about as much as a few hundred pixels, so a small picture is drawn whole.
    static constexpr float LEAST_PIXELS_SAVED = 1024;

    float left = 0;
    float bottom = 0;
    float right = 1;
    float top = 1;
    float lowSum = 0;
    float highSum = 2;
    float lowDifference = -1;
    float highDifference = 1;

    /// From the cover of each texel, with x across and y upwards. None when cutting would save too little to pay for
    /// the corners, or nothing is drawn at all.
    static std::optional<SpriteHull> Of(Vec2i texels, const std::function<uint8_t(int x, int y)>& cover);

    /// The texels beyond the hull that GL may still blend into a pixel, when one pixel spans `texelsAPixel` of the
    /// picture: bilinear filtering reaches half a texel of the mipmap level it samples, and that level's texels are
    /// coarser and lie on a grid of their own. `texelsAPixel` 0 means not known.
    static float MarginTexels(float texelsAPixel);

    /// A convex polygon of up to eight corners, counter-clockwise.
    struct Polygon {
        std::array<Vec2, 8> corners;
        size_t count = 0;
    };
    /// Widened by `margin` (in fractions across and upwards) and kept within the picture.
    Polygon Corners(Vec2 margin) const;

    /// The part of the picture that the corners at no margin enclose.
    float Cover() const { return Cover(Corners(Vec2(0))); }
    static float Cover(const Polygon& polygon);
};
