#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

class Sprite;

/// The part of a picture that a fill amount below 1 leaves, and where it grows from. A dial starts at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// White triangles that lay a sprite over a rectangle in one of several ways. Each function appends.
struct SpriteShape {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    void Clear();
    /// `part` is the piece of the sprite to show, in fractions of it.
    void AddPart(const Sprite& sprite, const Rect& area, const Rect& part);
    /// Stretches the middle and keeps the border, which shrinks only when `area` is too small for it.
    void AddSliced(const Sprite& sprite, const Rect& area, float unitsPerPixel);
    /// Repeats the sprite from the bottom-left corner, and cuts the last row and column.
    void AddTiled(const Sprite& sprite, const Rect& area, float unitsPerPixel);
    void AddFilled(const Sprite& sprite, const Rect& area, FillFrom from, float amount);
};
