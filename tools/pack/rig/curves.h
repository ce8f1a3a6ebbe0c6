#pragma once

#include <functional>

#include "engine/rig/rig_animation.h"
#include "pack/rig/reading.h"

namespace rigs {

struct TimedValue {
    float time = 0;
    Value value;
};

/// How a list of keys covers an animation: from its very start to its very end, or in equal shares of it.
enum class Spread { EndToEnd, Shares };

/// A lone value, a list or a map of seconds, as keys in order of time.
std::vector<TimedValue> ReadTimedValues(const Value& value, float length, Spread spread);

/// What is needed to read one channel of one bone or slot.
struct CurveReader {
    float length = 1;
    /// What a wave swings around unless told otherwise.
    float setupValue = 0;
    /// The target's place among those that its entry names.
    int rank = 0;
    /// Turns a key's value, without its ease, into a number.
    std::function<float(const Value&)> number = &Value::AsFloat;

    RigCurve Read(const Value& value) const;
};

}  // namespace rigs
