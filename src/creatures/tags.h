#pragma once

/// The tags by which creatures, toys and care items know what they have met.
namespace tags {

// An adult carries both.
inline constexpr const char* UNICORN = "Unicorn";
inline constexpr const char* ANIMAL = "Animal";
/// An egg or a newborn.
inline constexpr const char* BABY = "Baby";
inline constexpr const char* MIND_BUBBLE = "MindBubble";

inline constexpr const char* FLOOR = "Bottom";
inline constexpr const char* WALL = "Bounds";
/// A trigger in which creatures do not linger.
inline constexpr const char* NO_STANDING = "NoStanding";
/// A trigger that a launched creature does not fly through.
inline constexpr const char* FOREGROUND = "Foreground";

}  // namespace tags
