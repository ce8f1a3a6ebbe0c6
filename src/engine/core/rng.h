#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

/// Random numbers that are the same on every machine for the same seed.
class RandomStream {
public:
    constexpr explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    /// From `low` up to but not including `top`; `low` when the range is empty.
    int Int(int low, int top);
    /// From `low` to `high`, both included.
    float Real(float low = 0, float high = 1);

private:
    uint64_t state;
};

/// The game's own stream. Main thread only.
namespace rng {

void Seed(uint64_t seed);
RandomStream& Stream();

/// From `low` up to but not including `top`.
int Int(int low, int top);
/// From `low` to `high`, both included.
float Real(float low = 0, float high = 1);
bool Chance(float probability = 0.5f);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

/// One element of a vector or array; throws when it is empty.
template <class List>
const auto& Pick(const List& list) {
    return list.at(Int(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
}

}  // namespace rng
