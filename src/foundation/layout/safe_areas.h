#pragma once

#include <optional>

#include "engine/core/math.h"

class Node;

/// Lets a developer see a layout as that phone would show it.
enum class SimDevice { None, iPhoneX, iPhoneXsMax };

/// What the components that keep clear of notches have in common. Areas are in pixels.
namespace safe_areas {

/// A little longer than 16:9.
inline constexpr float ELONGATED = 1.8277777f;

/// Whether the screen's long side is more than that many times its short one.
bool IsLongerThan(float ratio);
/// `start` (by default the system's safe area), less a notch at both ends of a screen longer than `notchRatio`.
Rect Measure(float notchRatio, SimDevice simulated, std::optional<Rect> start = {});
/// Widens an area to the whole screen along each axis that need not conform.
Rect Conform(Rect area, bool conformX, bool conformY);
void LogApplied(const Node& node, const Rect& area);

}  // namespace safe_areas
