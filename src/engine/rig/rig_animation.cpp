/*
 * Works out a curve's value at a moment: the two keys round it are found, the later one's ease
 * decides the way between them, and a wave is added on top. Outside the keys the nearest one's
 * value holds.
 */
#include "engine/rig/rig_animation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace {

float Hermite(const RigKey& from, const RigKey& to, float t) {
    const float span = to.time - from.time;
    const float rest = 1 - t;
    const float blend = t * t * (3 - 2 * t);
    // Slopes are per second, hence the span. From 0 to 0 over 2 s with slopes 1 and -1, the middle
    // is 2 * 0.25 * (0.5 + 0.5) = 0.5.
    return std::lerp(from.value, to.value, blend) + span * t * rest * (from.slope * rest - to.slope * t);
}

float Between(const RigKey& from, const RigKey& to, float time) {
    constexpr float OVERSHOOT = 1.7f;
    const float t = (time - from.time) / (to.time - from.time);
    const float rest = 1 - t;
    switch (to.ease) {
        case RigEase::Smooth: return Hermite(from, to, t);
        case RigEase::Linear: return std::lerp(from.value, to.value, t);
        case RigEase::In: return std::lerp(from.value, to.value, t * t);
        case RigEase::Out: return std::lerp(from.value, to.value, 1 - rest * rest);
        case RigEase::Back:
            // Overshoots before settling: t = 0.5 gives 1 + 0.25 * (1.7 - 1.35) = 1.0875.
            return std::lerp(from.value, to.value, 1 + rest * rest * (OVERSHOOT - (OVERSHOOT + 1) * rest));
        case RigEase::Step: break;
    }
    return from.value;
}

float KeysAt(const std::vector<RigKey>& keys, float time) {
    // Finds the first key later than `time`, so of two keys at one time the second counts, and
    // Between never divides by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Between(*(next - 1), *next, time);
}

float WaveAt(const RigWave& wave, float progress) {
    const float sine = std::sin(glm::two_pi<float>() * (progress * wave.cycles - wave.phase));
    return wave.amplitude * (wave.bounces ? std::abs(sine) : sine) * (wave.settles ? 1 - progress : 1);
}

}  // namespace

float RigCurve::At(float time, float length) const {
    const float keyed = KeysAt(keys, time);
    return wave.amplitude == 0 ? keyed : keyed + WaveAt(wave, time / length);
}
