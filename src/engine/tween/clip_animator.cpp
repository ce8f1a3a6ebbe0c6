/*
 * Moves a clip's time forward each frame, writes the sampled values to nodes and component fields,
 * and runs the calls that have come due. `PlayClip` resolves the tracks to bindings once, and each
 * frame then uses them by the same index. Setters and calls can themselves stop the clip or start
 * another, so `playCount` is compared after each step to notice this. `CheckClips` puts the same
 * binding and applying to use for trying out every key.
 */
#include "engine/tween/clip_animator.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/logs.h"

namespace {

/// Frame times do not add up exactly; a moment this close has come.
constexpr float TOLERANCE = 1e-4f;

Vec3 Overlaid(Vec3 vector, const Value& value) {
    // Read over the present vector, so a number that the codec does not set keeps its old value.
    codec::Read(value, vector);
    return vector;
}

void SetAxis(Node& node, int axis, const Value& value) {
    Vec3 position = node.LocalPosition();
    position[axis] = value.AsFloat();
    node.SetLocalPosition(position);
}

void SetOnNode(Node& node, ClipTrack::Property property, const Value& value) {
    using enum ClipTrack::Property;
    switch (property) {
        case Position: return node.SetLocalPosition(Overlaid(node.LocalPosition(), value));
        case X: return SetAxis(node, 0, value);
        case Y: return SetAxis(node, 1, value);
        case Z: return SetAxis(node, 2, value);
        case Scale: return node.SetLocalScale(Overlaid(node.LocalScale(), value));
        case Active: return node.SetActive(value.AsBool());
        case Rotation:
            // A number sets a single angle. A list is read as Euler angles over zero, not over the
            // node's present rotation.
            if (value.IsNumber()) return node.SetLocalAngle(value.AsFloat());
            return node.SetLocalRotation(FromEuler(Overlaid(Vec3(0), value)));
        case Field: return;
    }
}

Component* FindComponent(const Node& node, const TypeInfo& type) {
    for (const auto& component : node.Components()) {
        // Derived types match as well; the first match in the node's order is taken.
        if (type.matches(*component)) return component.get();
    }
    return nullptr;
}

}  // namespace

void ClipAnimator::Describe(Type<ClipAnimator>& type) {
    type.Field("clips", &ClipAnimator::clips)
        .Field("autoplay", &ClipAnimator::autoplay)
        .Field("speed", &ClipAnimator::speed)
        .Watch("playing", &ClipAnimator::CurrentName)
        .Action("Play", &ClipAnimator::Play)
        .Action("Stop", &ClipAnimator::Stop)
        .Check(&ClipAnimator::CheckClips);
}

void ClipAnimator::Play(const std::string& name) {
    // Empty entries in `clips` are passed over.
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->ShortName() == name; });
    if (found == clips.end()) {
        logs::Error("{} has no clip \"{}\"", Owner().FullPath(), name);
        return;
    }
    PlayClip(*found);
}

// `Stop` comes first, so a restart of the same clip also counts as a new play. `Bind` may throw
// before `current` is set, which leaves nothing playing. The pose at time 0 shows at once, but
// calls at time 0 wait for the next `OnAnimate`.
void ClipAnimator::PlayClip(std::shared_ptr<Clip> clip) {
    Stop();
    if (!clip) return;
    bindings = Bind(*clip);
    current = std::move(clip);
    time = 0;
    nextCall = 0;
    ShowPose();
}

void ClipAnimator::Stop() {
    current = nullptr;
    // Tells a `ShowPose` or `RunCallsDue` still on the stack that its clip is no longer the one
    // playing.
    ++playCount;
}

std::string ClipAnimator::CurrentName() const {
    return current ? current->ShortName() : "";
}

void ClipAnimator::OnEnable() {
    // A clip that was under way when the component was switched off is still `current`, so it goes
    // on instead of starting over.
    if (autoplay && !current && !clips.empty()) PlayClip(clips.front());
}

void ClipAnimator::OnAnimate() {
    if (!current) return;
    time += frame::Delta() * std::max(speed, 0.0f);
    // The calls left in a loop run before each wrap. With a length of 2 and a time of 4.5, two
    // passes run them and leave 0.5.
    while (current->loop && time >= current->length) {
        if (!RunCallsDue()) return;
        time -= current->length;
        nextCall = 0;
    }
    const bool over = !current->loop && time + TOLERANCE >= current->length;
    // Set to the exact end, so that the last pose shown is that of the end of the clip.
    if (over) time = current->length;
    if (!ShowPose() || !RunCallsDue() || !over) return;
    // Stopping before the event lets a listener start the next clip without having it stopped
    // here.
    Stop();
    finished.Fire();
}

bool ClipAnimator::ShowPose() {
    // Holds the clip while its tracks are applied, since a setter may drop or replace `current`.
    // `bindings` may be replaced too, so the count is checked before each index is used.
    const std::shared_ptr<Clip> clip = current;
    const uint32_t play = playCount;
    for (size_t i = 0; i < clip->tracks.size() && play == playCount; ++i) {
        Apply(*clip, i, bindings[i], clip->tracks[i].Sample(time));
    }
    return play == playCount;
}

bool ClipAnimator::RunCallsDue() {
    const std::shared_ptr<Clip> clip = current;
    const uint32_t play = playCount;
    while (play == playCount && nextCall < clip->calls.size() && clip->calls[nextCall].time <= time + TOLERANCE) {
        // `nextCall` moves on before the actions run, so a clip started by them can reset it to 0
        // and keep that value.
        clip->calls[nextCall++].actions.Run(Owner());
    }
    return play == playCount;
}

// Gives one binding for each track, in the same order, which `ShowPose` and `CheckClips` rely on
// for their indexes.
std::vector<ClipAnimator::Binding> ClipAnimator::Bind(const Clip& clip) const {
    std::vector<Binding> found;
    for (const ClipTrack& track : clip.tracks) {
        Node* node = Owner().Find(track.path);
        if (!node) throw DataError(fmt::format("clip \"{}\": unknown node \"{}\"", clip.Name(), track.path));
        Binding& binding = found.emplace_back(Binding{node});
        if (!track.field) continue;

        Component* component = FindComponent(*node, *track.component);
        if (!component) {
            throw DataError(
                fmt::format("clip \"{}\": \"{}\" has no {}", clip.Name(), track.path, track.component->name));
        }
        binding.component = component;
        // Writes the field's present value once to learn whether it is an integer. `Apply` then
        // rounds blended numbers, so 2.6 is read as 3.
        binding.wholeNumbers = track.field->Write(component, {}).IsInt();
    }
    return found;
}

void ClipAnimator::Apply(const Clip& clip, size_t index, const Binding& binding, const Value& value) {
    const ClipTrack& track = clip.tracks[index];
    // The references are checked on every use, because a node or component may be gone since
    // `Bind`.
    if (!binding.node) return;
    SetOnNode(*binding.node, track.property, value);
    if (!track.field || !binding.component) return;
    const Reading reading{binding.node.Get(), clip.bundle.lock().get()};
    const bool rounded = binding.wholeNumbers && value.IsNumber();
    track.field->Read(binding.component.Get(), rounded ? Value(std::lround(value.AsDouble())) : value, reading);
}

// The build throws these nodes away afterwards, so every key can simply be tried on them.
void ClipAnimator::CheckClips() {
    for (const auto& clip : clips) {
        if (!clip) continue;
        // Kept outside the `try`, as the errors from `Bind` already name the clip.
        const std::vector<Binding> targets = Bind(*clip);
        try {
            for (size_t i = 0; i < targets.size(); ++i) {
                for (const ClipTrack::Key& key : clip->tracks[i].keys) Apply(*clip, i, targets[i], key.value);
            }
        } catch (const DataError& error) {
            throw DataError(fmt::format("clip \"{}\": {}", clip->Name(), error.what()));
        }
    }
}
