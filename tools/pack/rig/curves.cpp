/*
 * Turns authored values into curves. ReadTimedValues lays the values out as keys in order of time,
 * ReadKey parses each of them through the reader's `number`, and SetSlopes runs last because a
 * slope depends on the keys either side. A wave is read apart from the keys, which then come from
 * its `around`.
 */
#include "pack/rig/curves.h"

#include <fmt/core.h>
#include <map>

#include "engine/core/text.h"

namespace rigs {
namespace {

constexpr float TIME_TOLERANCE = 1e-4f;

// Text of exactly two words is a number and an ease, so "0.5 in" gives 0.5 with RigEase::In.
// Anything else goes whole to the reader's `number`, and the key keeps the default ease.
RigKey ReadKey(const TimedValue& timed, const CurveReader& reader) {
    static const std::map<std::string, RigEase> EASES = {{"linear", RigEase::Linear},
                                                         {"in", RigEase::In},
                                                         {"out", RigEase::Out},
                                                         {"back", RigEase::Back},
                                                         {"step", RigEase::Step}};
    const std::vector<std::string> words = text::Split(timed.value.ToText(), " ");
    if (!timed.value.IsText() || words.size() != 2) return {.time = timed.time, .value = reader.number(timed.value)};

    const auto ease = EASES.find(words[1]);
    if (ease == EASES.end()) timed.value.Fail(fmt::format("unknown ease '{}'", words[1]));
    const auto number = text::ToDouble(words[0]);
    try {
        // A first word that is no number is passed on as text, for readers whose `number`
        // understands names. The value is made on the spot, so a failure is raised again on the
        // key as it was written.
        return {.time = timed.time, .value = reader.number(number ? Value(*number) : words[0]), .ease = ease->second};
    } catch (const DataError& error) {
        timed.value.Fail(error.what());
    }
}

// The times must differ, or this divides by zero. A step into `to` counts as level.
float Gradient(const RigKey& from, const RigKey& to) {
    return to.ease == RigEase::Step ? 0 : (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the two sides, which keeps a curve from overshooting; level at a peak or beside a hold.
float SlopeBetween(float before, float after) {
    // The test also covers a sum of zero, since opposite sides have a negative product. Sides of 2
    // and 6 give 24 / 8 = 3, nearer the gentler one.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

void SetSlopes(std::vector<RigKey>& keys, float length) {
    if (keys.size() < 3) return;
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    RigKey& first = keys.front();
    RigKey& last = keys.back();
    // A curve that spans the whole animation and ends on its first value gets one slope for both
    // ends, worked out across the seam, so that it repeats without a kink.
    if (first.value == last.value && first.time == 0 && last.time >= length - TIME_TOLERANCE) {
        first.slope = last.slope = SlopeBetween(Gradient(keys[keys.size() - 2], last), Gradient(first, keys[1]));
    }
}

RigWave ReadWave(const Value& value, int rank) {
    AllowOnly(value, {"wave", "cycles", "phase", "lag", "grow", "settle", "bounce", "around"});
    const auto further = static_cast<float>(rank);
    // `grow` multiplies once per rank and `lag` adds once per rank. With a wave of 10, a `grow` of
    // 0.5 and a `lag` of 0.1, rank 2 gets an amplitude of 2.5 and a phase 0.2 later than rank 0.
    return {.amplitude = value["wave"].AsFloat() * std::pow(NumberOr(value["grow"], 1), further),
            .cycles = NumberOr(value["cycles"], 1),
            .phase = NumberOr(value["phase"], 0) + NumberOr(value["lag"], 0) * further,
            .settles = IsSet(value["settle"]),
            .bounces = IsSet(value["bounce"])};
}

}  // namespace

std::vector<TimedValue> ReadTimedValues(const Value& value, float length, Spread spread) {
    std::vector<TimedValue> keys;
    if (value.IsMap()) {
        for (const auto& [seconds, item] : value.AsMap()) {
            const auto time = text::ToDouble(seconds);
            if (!time) item.Fail(fmt::format("'{}' is not a time in seconds", seconds));
            if (*time < 0 || *time > length + TIME_TOLERANCE) {
                item.Fail(fmt::format("the key at {} lies outside the animation's {} seconds", seconds, length));
            }
            // A time that rounding put just past the end is pulled back to it, so no key lies
            // beyond `length`.
            keys.push_back({std::min(static_cast<float>(*time), length), item});
        }
        std::ranges::sort(keys, {}, &TimedValue::time);
        // Twins are sought only after clamping and sorting: "1" and "1.0" are different keys of
        // the map but the same time, and equal times would break Gradient.
        const auto twin = std::ranges::adjacent_find(keys, {}, &TimedValue::time);
        if (twin != keys.end()) twin->value.Fail(fmt::format("there are two keys at {}", twin->time));
    } else {
        const Value::List items = OneOrMany(value);
        // Five items over 2 seconds start 0.5 apart from end to end, but 0.4 apart in shares,
        // where the last starts at 1.6. The floor of 1 puts a lone value at 0 instead of dividing
        // by zero.
        const float steps = std::max(static_cast<float>(items.size()) - (spread == Spread::EndToEnd ? 1 : 0), 1.f);
        for (const Value& item : items) keys.push_back({static_cast<float>(keys.size()) / steps * length, item});
    }
    if (keys.empty()) value.Fail("there are no keys here");
    return keys;
}

RigCurve CurveReader::Read(const Value& value) const {
    RigCurve curve;
    const Value* keys = &value;
    if (value.Find("wave")) {
        curve.wave = ReadWave(value, rank);
        keys = value.Find("around");
    }
    // A wave without `around` swings about a single key at the setup value.
    if (!keys) {
        curve.keys.push_back({.value = setupValue});
        return curve;
    }
    for (const TimedValue& timed : ReadTimedValues(*keys, length, Spread::EndToEnd)) {
        curve.keys.push_back(ReadKey(timed, *this));
    }
    SetSlopes(curve.keys, length);
    return curve;
}

}  // namespace rigs
