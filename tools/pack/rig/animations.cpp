/*
 * Turns the written animations of a figure into curves, show keys and markers on its model. For
 * each definition, Read takes a starting point, either blank or a fresh reading of the animation
 * that it is `like`, then applies the settings, then the entries for bones and slots. Later steps
 * rely on earlier ones: times are read against the final length, and what is written here replaces
 * the inherited curve of the same channel.
 */
#include "pack/rig/animations.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/rig/rig_channels.h"
#include "pack/rig/curves.h"

namespace rigs {
namespace {

// This also rules out zero, which matters because Stretch divides by the old length when another
// animation is like this one.
constexpr float SHORTEST_SECONDS = 0.01f;

const std::map<std::string, RigChannels::Bone> BONE_CHANNELS = {
    {"rotate", RigChannels::Rotate}, {"x", RigChannels::X},           {"y", RigChannels::Y},
    {"scale", RigChannels::Scale},   {"scaleX", RigChannels::ScaleX}, {"scaleY", RigChannels::ScaleY},
    {"squash", RigChannels::Squash}};
const std::set<std::string> SLOT_CHANNELS = {"show", "alpha", "color"};
// Any other key of a definition is read as a list of bones and slots.
const std::set<std::string> SETTINGS = {"length", "like", "fade", "add", "events"};

void Stretch(RigAnimation& animation, float length) {
    const auto stretch = [&](auto& keys) {
        for (auto& key : keys) key.time = key.time / animation.length * length;
    };
    for (RigCurve& curve : animation.curves) {
        stretch(curve.keys);
        for (RigKey& key : curve.keys) key.slope *= animation.length / length;
    }
    for (RigShowCurve& show : animation.shows) stretch(show.keys);
    stretch(animation.markers);
    animation.length = length;
}

void Magnify(RigCurve& curve, float factor) {
    curve.wave.amplitude *= factor;
    for (RigKey& key : curve.keys) {
        key.value *= factor;
        key.slope *= factor;
    }
}

// Leaves one curve per channel, so that an animation's own curve takes the place of one that it
// got through `like`.
void SetCurve(RigAnimation& animation, int channel, RigCurve curve) {
    std::erase_if(animation.curves, [&](const RigCurve& old) { return old.channel == channel; });
    curve.channel = channel;
    animation.curves.push_back(std::move(curve));
}

class AnimationReader {
public:
    AnimationReader(const Source& source, Figure& figure) : source(source), figure(figure), model(figure.model) {}

    RigAnimation Read(const Value& definition, size_t depth = 0) {
        RigAnimation animation = StartingPoint(definition, depth);
        if (const Value* length = definition.Find("length")) {
            if (length->AsFloat() < SHORTEST_SECONDS) length->Fail("this is too short for an animation");
            // Before events and entries are read, since those use the new length; only what was
            // inherited gets stretched.
            Stretch(animation, length->AsFloat());
        }
        animation.fade = NumberOr(definition["fade"], animation.fade);
        if (const Value* add = definition.Find("add")) animation.additive = add->AsBool();
        if (const Value* events = definition.Find("events")) ReadEvents(animation, *events);
        for (const auto& [targets, channels] : definition.AsMap()) {
            if (!SETTINGS.contains(targets)) ReadEntry(animation, targets, channels);
        }
        return animation;
    }

private:
    // Reads the other definition again instead of looking for a finished animation, so the order
    // in which they are written does not matter.
    RigAnimation StartingPoint(const Value& definition, size_t depth) {
        const Value* like = definition.Find("like");
        if (!like) return {.fade = source.fade};
        const Value* other = source.animations.Find(like->AsText());
        if (!other) like->Fail(fmt::format("unknown animation '{}'", like->AsText()));
        // A chain without a loop cannot be longer than the number of animations. Two that are like
        // each other are caught at depth 3, since 3 > 2.
        if (depth > source.animations.AsMap().size()) like->Fail("this animation is like itself");
        return Read(*other, depth + 1);
    }

    static void ReadEvents(RigAnimation& animation, const Value& events) {
        // Events are replaced as a whole, not merged, so an empty map removes the inherited ones.
        animation.markers.clear();
        if (events.AsMap().empty()) return;
        for (const auto& [time, names] : ReadTimedValues(events, animation.length, Spread::Shares)) {
            for (const Value& name : OneOrMany(names)) animation.markers.push_back({time, name.AsText()});
        }
    }

    // The key may name several targets, separated by spaces. Each gets its own curve, read with
    // its rank: in "a b c" the ranks are 0, 1 and 2.
    void ReadEntry(RigAnimation& animation, const std::string& targets, const Value& channels) {
        int rank = 0;
        for (const std::string& target : text::Split(targets, " ")) {
            if (target.empty()) continue;
            for (const auto& [channel, value] : channels.AsMap()) {
                const bool ofBone = BONE_CHANNELS.contains(channel);
                if (!ofBone && !SLOT_CHANNELS.contains(channel))
                    value.Fail(fmt::format("unknown channel '{}'", channel));
                // The channel decides where the target is looked up, so one entry can turn a bone
                // and fade a slot of the same name.
                const int index = ofBone ? model.FindBone(target) : model.FindSlot(target);
                // Targets known to be absent are passed over, but a wrong channel has already
                // failed above. They still count in the rank, so the others keep theirs.
                if (index < 0 && source.absent.contains(target)) continue;
                if (index < 0) value.Fail(fmt::format("unknown {} '{}'", ofBone ? "bone" : "slot", target));

                const CurveReader reader{.length = animation.length, .rank = rank};
                if (ofBone) {
                    ReadBoneCurve(animation, index, BONE_CHANNELS.at(channel), reader, value);
                } else if (channel == "alpha") {
                    ReadAlpha(animation, index, reader, value);
                } else if (channel == "color") {
                    ReadTint(animation, index, reader, value);
                } else {
                    ReadShow(animation, index, value);
                }
            }
            ++rank;
        }
    }

    void ReadBoneCurve(RigAnimation& animation, int bone, RigChannels::Bone channel, CurveReader reader,
                       const Value& value) const {
        // Factors rest at 1, since they multiply; the other channels are offsets and rest at 0.
        reader.setupValue = RigChannels::IsFactor(channel) ? 1 : 0;
        RigCurve curve = reader.Read(value);
        // Only these two are distances, so only they follow the scale of the figure.
        if (channel == RigChannels::X || channel == RigChannels::Y) Magnify(curve, source.scale);
        SetCurve(animation, RigChannels::Of(bone, channel), std::move(curve));
    }

    void ReadAlpha(RigAnimation& animation, int slot, CurveReader reader, const Value& value) const {
        reader.setupValue = model.slots[slot].setupColor.a;
        SetCurve(animation, RigChannels::Of(model, slot, RigChannels::Alpha), reader.Read(value));
    }

    // One written colour becomes three curves: the same value is read three times, and each time
    // `number` picks another part. Red, Green and Blue serve as indices too, so they have to be 0,
    // 1 and 2.
    void ReadTint(RigAnimation& animation, int slot, CurveReader reader, const Value& value) const {
        for (const auto part : {RigChannels::Red, RigChannels::Green, RigChannels::Blue}) {
            reader.setupValue = model.slots[slot].setupColor[part];
            reader.number = [part](const Value& key) {
                const Color color = ReadColor(key);
                return Vec3(color.r, color.g, color.b)[part];
            };
            SetCurve(animation, RigChannels::Of(model, slot, part), reader.Read(value));
        }
    }

    void ReadShow(RigAnimation& animation, int slot, const Value& value) {
        // As in SetCurve, the keys of a slot replace inherited ones instead of joining them.
        std::erase_if(animation.shows, [&](const RigShowCurve& old) { return old.slot == slot; });
        RigShowCurve& show = animation.shows.emplace_back(RigShowCurve{.slot = slot});
        for (const auto& [time, name] : ReadTimedValues(value, animation.length, Spread::Shares)) {
            show.keys.push_back({time, figure.Attachment(slot, name)});
        }
    }

    const Source& source;
    Figure& figure;
    const RigModel& model;
};

}  // namespace

void AddAnimations(const Source& source, Figure& figure) {
    AnimationReader reader(source, figure);
    for (const auto& [name, definition] : source.animations.AsMap()) {
        // The name is given here and not in Read, which also runs for the animations that others
        // are like.
        figure.model.animations.emplace_back(reader.Read(definition)).name = name;
    }
}

}  // namespace rigs
