/*
 * Gives the part of the parent that an anchor covers; a line has no width or no height, and a
 * point has neither.
 */
#include "engine/ui/anchor.h"

Rect SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Stretch: return {0, 0, 1, 1};
        case Anchor::StretchX: return {0, 0.5f, 1, 0};
        case Anchor::StretchY: return {0.5f, 0, 0, 1};
        case Anchor::StretchBottom: return {0, 0, 1, 0};
        case Anchor::StretchTop: return {0, 1, 1, 0};
        case Anchor::StretchLeft: return {0, 0, 0, 1};
        case Anchor::StretchRight: return {1, 0, 0, 1};
        default: break;
    }
    // Both enums begin with the same nine places in the same order, so Right is 5 in each and
    // gives (1, 0.5).
    const Vec2 point = FractionOf(static_cast<Alignment>(anchor));
    return {point.x, point.y, 0, 0};
}
