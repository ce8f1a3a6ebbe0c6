#pragma once

#include <cmath>

#include "engine/core/curve.h"

/// A curve that repeats after its last key, for the bobbing and sliding of the prototypes' things.
inline float LoopedCurve(const Curve& curve, float time) {
    const float length = curve.Duration();
    return curve.Evaluate(length > 0 ? std::fmod(time, length) : time);
}
