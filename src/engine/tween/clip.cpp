/*
 * Turns the JSON of a clip into tracks of timed keys and a sorted list of calls, and samples a
 * track at any time. `Clip::Parse` reads tracks and calls first, each pushing the clip's length
 * out to its last moment, and only then looks at an explicit length and at looping. Each
 * `ClipTrack` resolves its property, reads its keys and then builds curves if all the values are
 * numeric. `Sample` depends on the strict time order that the constructor enforces.
 */
#include "engine/tween/clip.h"

#include <algorithm>
#include <map>

#include "engine/core/text.h"

namespace {

Ease ReadEase(std::string_view name, const Value& where) {
    const auto ease = EnumFromName<Ease>(name);
    if (!ease) where.Fail("unknown ease \"" + std::string(name) + "\"");
    return *ease;
}

// Negative times are refused along with text that is not a number; `where` only gives the error
// its place.
float ReadTime(std::string_view spelled, const Value& where) {
    const auto seconds = text::ToDouble(spelled);
    if (!seconds || *seconds < 0) where.Fail("expected a time in seconds, found \"" + std::string(spelled) + "\"");
    return static_cast<float>(*seconds);
}

/// Empty for a value that cannot be blended.
std::vector<float> NumbersOf(const Value& value) {
    if (value.IsNumber()) return {value.AsFloat()};
    if (value.IsText()) {
        // A hex colour becomes four numbers; other text gives none and so is held, not blended.
        const auto color = Color::FromHex(value.AsText());
        return color ? std::vector{color->r, color->g, color->b, color->a} : std::vector<float>();
    }
    std::vector<float> numbers;
    // An empty list passes this test but yields no numbers, so it too counts as a value that
    // cannot be blended.
    if (value.IsList() && std::ranges::all_of(value.AsList(), &Value::IsNumber)) {
        std::ranges::transform(value.AsList(), std::back_inserter(numbers), &Value::AsFloat);
    }
    return numbers;
}

void ReadCalls(const Value& source, Clip& clip) {
    for (const auto& [time, actions] : source.AsMap()) {
        Clip::Call& call = clip.calls.emplace_back();
        call.time = ReadTime(time, actions);
        Codec<ActionList>::Read(actions, call.actions, {});
        clip.length = std::max(clip.length, call.time);
    }
    // The sort is stable, so calls at the same time keep the order in which they were read.
    std::ranges::stable_sort(clip.calls, {}, &Clip::Call::time);
}

void ReadTracks(const Value& source, std::optional<Ease> ease, Clip& clip) {
    for (const auto& [path, properties] : source.AsMap()) {
        for (const Value::Member& property : properties.AsMap()) {
            // `keys.back()` is valid here because the constructor fails for a track without keys.
            clip.length = std::max(clip.length, clip.tracks.emplace_back(path, property, ease).keys.back().time);
        }
    }
}

}  // namespace

ClipTrack::ClipTrack(std::string path, const Value::Member& source, std::optional<Ease> defaultEase)
    : path(std::move(path)) {
    ReadProperty(source);
    for (const auto& [label, value] : source.value.AsMap()) {
        const size_t blank = label.find(' ');
        // A label is a time, optionally followed by a blank and the name of an ease. With the time
        // alone, the clip's default ease applies, if it has one.
        const auto ease = blank == std::string::npos ? defaultEase : ReadEase(label.substr(blank + 1), value);
        const float time = ReadTime(label.substr(0, blank), value);
        // Times must rise strictly: `Sample` searches the keys by time, and two keys at one time
        // would leave no span to blend over.
        if (!keys.empty() && time <= keys.back().time) value.Fail("keys must be in order of time");
        keys.push_back({time, ease, value});
    }
    if (keys.empty()) source.value.Fail("\"" + source.key + "\" has no keys");
    MakeCurves();
}

void ClipTrack::ReadProperty(const Value::Member& source) {
    static const std::map<std::string, Property> OF_NODES = {
        {"position", Property::Position}, {"x", Property::X},         {"y", Property::Y},           {"z", Property::Z},
        {"rotation", Property::Rotation}, {"scale", Property::Scale}, {"active", Property::Active},
    };
    if (const auto found = OF_NODES.find(source.key); found != OF_NODES.end()) {
        property = found->second;
        return;
    }
    // Splitting at the last dot lets the component's own name contain dots. Without a dot, or with
    // an unknown component, `field` stays null and the check below fails.
    const size_t dot = source.key.rfind('.');
    if (dot != std::string::npos) component = TypeInfo::Find(source.key.substr(0, dot));
    if (component) field = component->FindField(source.key.substr(dot + 1));
    if (!field || !field->IsSettable()) source.value.Fail("unknown property \"" + source.key + "\"");
}

// The first pass finds the largest count of numbers in a key. One key without numbers ends it
// there with no curves, and the whole track then holds its values. The second pass brings every
// key to that width.
void ClipTrack::MakeCurves() {
    size_t width = 0;
    for (const Key& key : keys) {
        const size_t count = NumbersOf(key.value).size();
        if (count == 0) return;
        width = std::max(width, count);
    }
    curves.resize(width);
    for (const Key& key : keys) {
        std::vector<float> numbers = NumbersOf(key.value);
        // With scale keys 1 and [2, 3, 1] the width is 3 and the first key becomes 1, 1, 1.
        // Rotation is left out because a lone number there is a single angle, not the same angle
        // on three axes, so mixing both forms fails below.
        const bool servesForAll = key.value.IsNumber() && property != Property::Rotation;
        if (servesForAll) numbers.assign(width, key.value.AsFloat());
        if (numbers.size() != width) key.value.Fail("this key has fewer numbers than others of its property");
        for (size_t i = 0; i < width; ++i) curves[i].keys.emplace_back(key.time, numbers[i]);
    }
}

Value ClipTrack::Sample(float time) const {
    // `next` is the first key later than `time`. With keys at 0, 1 and 3, a time of 1 gives index
    // 2, so the blend starts exactly on the key at 1. Times before the first key or from the last
    // one on take that key's value.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    if (next == keys.size() || curves.empty()) return keys[next - 1].value;

    // The ease belongs to the key being approached, not to the one being left.
    const std::optional<Ease> ease = keys[next].ease;
    const float progress = ease ? Eased(*ease, InverseLerp(keys[next - 1].time, keys[next].time, time)) : 0;
    const auto blend = [&](const Curve& curve) -> double {
        // Unclamped, so an ease that goes beyond 0 to 1 can overshoot the keys.
        return ease ? LerpUnclamped(curve.keys[next - 1].y, curve.keys[next].y, progress) : curve.Evaluate(time);
    };
    if (curves.size() == 1) return blend(curves.front());
    Value::List numbers;
    std::ranges::transform(curves, std::back_inserter(numbers), blend);
    return numbers;
}

std::shared_ptr<Clip> Clip::Decode(const AssetEntry& entry) {
    auto clip = Parse(entry.ReadJson());
    clip->bundle = entry.bundle;
    return clip;
}

std::shared_ptr<Clip> Clip::Parse(const Value& source) {
    static const std::vector<std::string> KEYS = {"length", "loop", "ease", "nodes", "calls"};
    for (const auto& [key, value] : source.AsMap()) {
        if (std::ranges::find(KEYS, key) == KEYS.end()) value.Fail("a clip has no key \"" + key + "\"");
    }
    auto clip = std::make_shared<Clip>();
    const Value* ease = source.Find("ease");
    ReadTracks(source["nodes"], ease ? std::optional(ReadEase(ease->AsText(), *ease)) : std::nullopt, *clip);
    ReadCalls(source["calls"], *clip);
    if (const Value* length = source.Find("length")) {
        // With a last key at 1.5, a length of 2 adds half a second of rest, and a length of 1 is
        // refused.
        if (length->AsFloat() < clip->length) length->Fail("the clip has keys or calls after this length");
        clip->length = length->AsFloat();
    }
    if (const Value* loop = source.Find("loop")) {
        clip->loop = loop->AsBool();
        // `ClipAnimator` wraps by subtracting the length until the time is below it, which would
        // never end with a length of 0.
        if (clip->loop && clip->length <= 0) loop->Fail("a clip that loops needs a length");
    }
    return clip;
}
