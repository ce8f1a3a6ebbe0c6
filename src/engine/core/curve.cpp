/*
 * Finds the two keys around a time and joins them with a cubic whose slope at either key comes
 * from Tangent.
 */
#include "engine/core/curve.h"

namespace {

float Slope(Vec2 from, Vec2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

float Tangent(const std::vector<Vec2>& keys, size_t index) {
    if (index == 0) return Slope(keys[0], keys[1]);
    // Slopes of 1 and 3 give a tangent of 1.5; where the slopes differ in sign or one is nought,
    // the tangent is level.
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // The harmonic mean is gentle enough never to overshoot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`, so `span` is above zero even where two keys share
    // a time.
    const size_t next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
    if (next == 0) return keys.front().y;
    if (next == keys.size()) return keys.back().y;

    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float bend = (1 - t) * Tangent(keys, next - 1) - t * Tangent(keys, next);
    return SmoothStep(from.y, to.y, t) + span * t * (1 - t) * bend;
}
