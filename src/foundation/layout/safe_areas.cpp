/*
 * Works out which part of the screen a layout may use. Measure returns a simulated phone's area,
 * or else the starting area with the ends of a long screen cut off, and Conform then gives back
 * the axes that need no care. The screen's size is asked for in each call, so nothing here goes
 * stale when the screen turns.
 */
#include "foundation/layout/safe_areas.h"

#include "engine/core/logs.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace safe_areas {
namespace {

constexpr float NOTCH_PIXELS = 100;

/// In fractions of the screen.
struct SimulatedAreas {
    Rect portrait;
    Rect landscape;
};

constexpr SimulatedAreas IPHONE_X{{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}};
constexpr SimulatedAreas IPHONE_XS_MAX{{0, 0.03794643f, 1, 0.9129464f},
                                       {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};

Rect InPixels(const SimulatedAreas& device) {
    // A square screen counts as landscape.
    const Rect& share = screen::Height() > screen::Width() ? device.portrait : device.landscape;
    return Rect::FromCorners(share.Min() * screen::Size(), share.Max() * screen::Size());
}

}  // namespace

bool IsLongerThan(float ratio) {
    const Vec2 size = screen::Size();
    // Long side over short side, so turning the screen changes nothing: 2400 by 1080 gives about
    // 2.22 both ways.
    return std::max(size.x, size.y) / std::min(size.x, size.y) > ratio;
}

Rect Measure(float notchRatio, SimDevice simulated, std::optional<Rect> start) {
    // A simulated phone wins over `start` and the notch ratio.
    if (simulated != SimDevice::None) return InPixels(simulated == SimDevice::iPhoneX ? IPHONE_X : IPHONE_XS_MAX);
    const Rect area = start.value_or(screen::SafeArea());
    if (!IsLongerThan(notchRatio)) return area;
    // On a long screen of 2400 by 1080 that is safe throughout, this gives x 100 and width 2200.
    if (screen::Width() > screen::Height()) return {NOTCH_PIXELS, area.y, area.width - 2 * NOTCH_PIXELS, area.height};
    return {area.x, NOTCH_PIXELS, area.width, area.height - 2 * NOTCH_PIXELS};
}

Rect Conform(Rect area, bool conformX, bool conformY) {
    if (!conformX) area = {0, area.y, screen::Size().x, area.height};
    if (!conformY) area = {area.x, 0, area.width, screen::Size().y};
    return area;
}

void LogApplied(const Node& node, const Rect& area) {
    logs::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", node.name, area.x,
               area.y, area.width, area.height, screen::Width(), screen::Height());
}

}  // namespace safe_areas
