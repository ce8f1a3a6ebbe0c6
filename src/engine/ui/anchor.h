#pragma once

#include "engine/core/math.h"

/// One of the nine places in a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The place, in fractions of the rectangle from its bottom-left corner.
inline Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

/// Where a rectangle is pinned to its parent: at a point, along an edge or a middle line, or all over.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    Stretch,
    StretchX,
    StretchY,
    StretchBottom,
    StretchTop,
    StretchLeft,
    StretchRight,
};

/// The part of the parent that an anchor spans, in fractions of it.
Rect SpanOf(Anchor anchor);

/// A rectangle made smaller by (left, bottom, right, top).
inline Rect Inset(const Rect& rect, Vec4 edges) {
    return Rect::FromCorners(rect.Min() + Vec2(edges.x, edges.y), rect.Max() - Vec2(edges.z, edges.w));
}
