#pragma once

#include <vector>

#include "engine/core/math.h"

/// A smooth line through (time, value) keys that never overshoots them and stays level beyond its ends.
/// In content: `[[0, 1], [0.3, 1.2], [1, 1]]`, or one number for a level line.
struct Curve {
    /// In order of time.
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().x; }
};
