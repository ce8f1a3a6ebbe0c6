#pragma once

#include <span>

#include "engine/core/math.h"

/// A line that code draws to show a developer what it did, such as where a ray went.
struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
};

/// Lines that last for the frame in which they are drawn. The game's picture never shows them; tools may.
namespace debug_lines {

void Draw(Vec3 from, Vec3 to, Color color = Color::White());
/// The twelve edges of the box.
void DrawBox(const Bounds& box, Color color = Color::White());
/// Those drawn in this frame, in order.
std::span<const DebugLine> OfThisFrame();

}  // namespace debug_lines
