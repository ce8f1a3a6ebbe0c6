#pragma once

#include "engine/core/math.h"

// The interface is flat: these use only what a transformation does to x and y.

/// The box around a rectangle's corners after the transformation.
Rect BoxAround(const Rect& rect, const Mat4& matrix);
/// The point that the transformation takes to `point`; none when it flattens the plane, as a zero scale does.
std::optional<Vec2> Unproject(Vec2 point, const Mat4& matrix);
/// How far a point lies outside a rectangle with rounded corners; negative inside.
float DistanceOutside(const Rect& rect, float radius, Vec2 point);
