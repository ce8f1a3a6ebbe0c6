/*
 * Turns a sprite and a rectangle into vertices and 16-bit indices. Bars, slices and tiles all end
 * in AddPart, which lays one piece of the sprite on one rectangle, while dials build a fan of
 * their own. Places are carried as fractions from the bottom-left, so the same fraction can be
 * looked up both in the area and in the sprite's texture region.
 */
#include "engine/render/sprite_shapes.h"

#include <array>

#include "engine/render/sprite.h"

namespace {

/// Keeps a tiny tile on a huge area from outrunning the 16-bit indices.
constexpr float MAX_TILES_PER_SIDE = 120;

Vec2 At(const Rect& rect, Vec2 fraction) {
    return rect.Min() + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return Rect::FromCorners(At(rect, fractions.Min()), At(rect, fractions.Max()));
}

/// Where a dial's hand meets the edge of the unit square.
Vec2 DialEdge(float turns) {
    // Sine goes across and cosine upwards, so 0 turns points up and 0.25 points right, which is
    // clockwise.
    const Vec2 hand(std::sin(turns * 2 * PI), std::cos(turns * 2 * PI));
    // Dividing by the longer component pushes the hand out to the square: 0.125 turns gives the
    // corner (1, 1).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

// Expects an amount above 0 and at most 1, as AddFilled ensures.
void AddDial(SpriteShape& shape, const Sprite& sprite, const Rect& area, float amount, bool clockwise) {
    const auto addCorner = [&](Vec2 fraction) {
        if (!clockwise) fraction.x = 1 - fraction.x;
        shape.vertices.push_back({At(area, fraction), At(sprite.uv, fraction)});
    };
    const auto middle = static_cast<uint16_t>(shape.vertices.size());
    addCorner(Vec2(0.5f));
    addCorner(DialEdge(0));
    // The fan needs a point at each corner of the square that the hand has passed, or it would cut
    // that corner off. An amount of 0.5 gives points at 0.125, 0.375 and 0.5 turns, then stops.
    for (const float squareCorner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        const auto next = static_cast<uint16_t>(shape.vertices.size());
        addCorner(DialEdge(std::min(squareCorner, amount)));
        shape.indices.insert(shape.indices.end(), {middle, static_cast<uint16_t>(next - 1), next});
        if (amount <= squareCorner) break;
    }
}

}  // namespace

void SpriteShape::Clear() {
    vertices.clear();
    indices.clear();
}

void SpriteShape::AddPart(const Sprite& sprite, const Rect& area, const Rect& part) {
    // Slices without a border come here with no width or height and add nothing.
    if (area.width == 0 || area.height == 0) return;
    // The indices come first, while the vertex count is still the number of this quad's first
    // corner.
    for (const uint16_t corner : QUAD_INDICES) indices.push_back(static_cast<uint16_t>(vertices.size() + corner));
    const Rect uv = PartOf(sprite.uv, part);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({At(area, corner), At(uv, corner)});
    }
}

void SpriteShape::AddSliced(const Sprite& sprite, const Rect& area, float unitsPerPixel) {
    if (area.width <= 0 || area.height <= 0) return;
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // The border shrinks on each axis by itself. With 20 pixels on either side at 0.01 units each,
    // an area 0.2 wide halves the scale to 0.005. The 1 avoids a division by zero where there is
    // no border.
    const Vec2 scale = glm::min(Vec2(unitsPerPixel), area.Size() / glm::max(low + high, Vec2(1)));
    const std::array cuts{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const std::array parts{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            AddPart(sprite, cell(cuts), cell(parts));
        }
    }
}

void SpriteShape::AddTiled(const Sprite& sprite, const Rect& area, float unitsPerPixel) {
    if (area.width <= 0 || area.height <= 0) return;
    // At 120 tiles a side, four vertices each make 57600, which 16 bits can number if the shape
    // starts empty. Beyond that the tiles grow instead.
    const Vec2 tile = glm::max(sprite.size * unitsPerPixel, area.Size() / MAX_TILES_PER_SIDE);
    const Vec2 count = area.Size() / tile;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 first(column, row);
            // With a count of 2.5 the third tile runs from 2 to 2.5 and shows half of the sprite.
            const Vec2 last = glm::min(first + 1.0f, count);
            AddPart(sprite, Rect::FromCorners(area.Min() + first * tile, area.Min() + last * tile),
                    Rect::FromCorners(Vec2(0), last - first));
        }
    }
}

void SpriteShape::AddFilled(const Sprite& sprite, const Rect& area, FillFrom from, float amount) {
    amount = Clamp01(amount);
    if (amount == 0) return;
    // The same part is taken of the area and of the picture, so filling uncovers the picture and
    // does not squeeze it.
    const auto addBar = [&](const Rect& part) { AddPart(sprite, PartOf(area, part), part); };
    switch (from) {
        case FillFrom::Left: addBar({0, 0, amount, 1}); break;
        case FillFrom::Right: addBar({1 - amount, 0, amount, 1}); break;
        case FillFrom::Bottom: addBar({0, 0, 1, amount}); break;
        case FillFrom::Top: addBar({0, 1 - amount, 1, amount}); break;
        case FillFrom::Clockwise: AddDial(*this, sprite, area, amount, true); break;
        case FillFrom::CounterClockwise: AddDial(*this, sprite, area, amount, false); break;
    }
}
