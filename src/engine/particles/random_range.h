#pragma once

#include "engine/core/rng.h"
#include "engine/scene/codec.h"

/// A number drawn anew each time. In content: `[low, high]`, or one number that never varies.
struct RandomRange {
    float low = 0;
    float high = low;

    float Draw(RandomStream& random) const { return LerpUnclamped(low, high, random.Real()); }
};

template <>
struct Codec<RandomRange> {
    static void Read(const Value& value, RandomRange& field, const Reading&) {
        Vec2 ends;
        codec::Read(value, ends);
        field = {ends.x, ends.y};
    }
    static Value Write(const RandomRange& field, const Writing&) { return codec::Write(Vec2(field.low, field.high)); }
};
