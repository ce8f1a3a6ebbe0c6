#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

using Triangle2D = std::array<Vec2, 3>;

/// Cuts a closed outline, concave or not and in either winding, into triangles.
std::vector<Triangle2D> Triangulate(std::vector<Vec2> outline);
