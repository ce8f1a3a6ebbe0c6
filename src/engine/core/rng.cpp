/*
 * Every number comes from a 64-bit state that moves on with each draw, so results depend on the
 * seed and on the order and count of draws before.
 */
#include "engine/core/rng.h"

// SplitMix64.
uint64_t RandomStream::Bits() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Int(int low, int top) {
    if (top <= low) return low;
    // The width is taken in 64 bits: from -2000000000 to 2000000000 it overflows an int.
    return static_cast<int>(low + static_cast<int64_t>(Bits() % (int64_t{top} - low)));
}

float RandomStream::Real(float low, float high) {
    // A float holds every 24-bit whole number exactly, so the largest draw gives exactly 1.
    constexpr uint64_t STEPS = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(Bits() & STEPS) / STEPS);
}

namespace rng {

RandomStream& Stream() {
    static RandomStream stream;
    return stream;
}

void Seed(uint64_t seed) {
    Stream() = RandomStream(seed);
}

int Int(int low, int top) {
    return Stream().Int(low, top);
}

float Real(float low, float high) {
    return Stream().Real(low, high);
}

bool Chance(float probability) {
    // `Real` can return 1 itself, so certainty needs its own test.
    return probability >= 1 || Real() < probability;
}

Vec2 InsideUnitCircle() {
    // The root spreads points evenly by area: a quarter of them fall within half the radius.
    const float radius = std::sqrt(Real());
    return Rotated({radius, 0}, Real(0, 360));
}

Vec3 InsideUnitSphere() {
    // Evenly over the ball: an even direction, and a radius that grows as the cube root.
    const float z = Real(-1, 1);
    const Vec2 around = Rotated({std::sqrt(1 - z * z), 0}, Real(0, 360));
    return Vec3(around, z) * std::cbrt(Real());
}

}  // namespace rng
