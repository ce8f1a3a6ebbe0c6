/*
 * Keeps lines in one list that belongs to a single frame number. Drawing and reading both go
 * through Current, which empties the list on its first use in a new frame, so no separate clearing
 * call is needed.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/core/frame.h"

namespace debug_lines {
namespace {

std::vector<DebugLine> lines;
int64_t linesFrame = -1;

std::vector<DebugLine>& Current() {
    if (linesFrame != frame::Count()) {
        lines.clear();
        linesFrame = frame::Count();
    }
    return lines;
}

}  // namespace

void Draw(Vec3 from, Vec3 to, Color color) {
    Current().push_back({from, to, color});
}

void DrawBox(const Bounds& box, Color color) {
    const auto corner = [&](int x, int y, int z) {
        return Vec3(x ? box.max.x : box.min.x, y ? box.max.y : box.min.y, z ? box.max.z : box.min.z);
    };
    // Four edges of the bottom and four of the top; the next loop adds the four uprights.
    for (int y = 0; y < 2; ++y) {
        Draw(corner(0, y, 0), corner(1, y, 0), color);
        Draw(corner(1, y, 0), corner(1, y, 1), color);
        Draw(corner(1, y, 1), corner(0, y, 1), color);
        Draw(corner(0, y, 1), corner(0, y, 0), color);
    }
    for (int x = 0; x < 2; ++x) {
        for (int z = 0; z < 2; ++z) Draw(corner(x, 0, z), corner(x, 1, z), color);
    }
}

// The span holds only until the next Draw, which may move the list.
std::span<const DebugLine> OfThisFrame() {
    return Current();
}

}  // namespace debug_lines
