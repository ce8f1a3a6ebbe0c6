/*
 * Runs a rig's playback: playing and queueing put entries on lanes, one lane to a track, and
 * advancing moves the lanes on, gathers what they passed as notices and then fires those. Changes
 * only mark the pose stale; it is solved when somebody asks for it. Data has to be set before
 * animations are played, as their entries point into it.
 */
#include "engine/rig/rig.h"

#include <fmt/core.h>

#include "engine/core/frame.h"

void Rig::Describe(Type<Rig>& type) {
    type.Field("data", &Rig::data)
        .Field("skin", &Rig::skin)
        .Field("play", &Rig::play)
        .Field("loop", &Rig::loopPlay)
        .Field("timeScale", &Rig::timeScale)
        .Field("unscaledTime", &Rig::unscaledTime)
        .Field("flipped", &Rig::flipped)
        .Field("color", &Rig::color)
        .Watch("playing", &Rig::Playing)
        .Check(&Rig::CheckContent);
}

void Rig::OnLoaded() {
    if (!data) return;
    // SetData overwrites `skin` with the first skin's name, so the one from content is saved.
    const std::string wanted = skin;
    SetData(data);
    // A skin that the rig lacks stays spelled out, for the build's check to find.
    if (!wanted.empty()) skin = wanted;
    // An unknown skin is drawn as skin 0.
    skinIndex = std::max(Model().FindSkin(skin), 0);
    for (int track = 0; track < std::ssize(play); ++track) {
        // Play would throw on a name that the data lacks, so it is skipped, but its track still
        // counts: the third name plays on track 2 regardless.
        if (HasAnimation(play[track])) Play(track, play[track], loopPlay);
    }
}

void Rig::CheckContent() const {
    Known(Model().FindSkin(skin), "skin", skin);
    for (const std::string& name : play) {
        // Made only for the throw on an unknown name.
        if (!name.empty()) NewEntry(0, name, false);
    }
    for (const Value& name : expected) {
        if (HasAnimation(name.AsText())) continue;
        name.Fail(fmt::format("the rig \"{}\" has no animation \"{}\"", data->Name(), name.AsText()));
    }
}

void Rig::SetData(std::shared_ptr<RigData> newData) {
    data = std::move(newData);
    lanes.clear();
    swaps.clear();
    skinCopy = 0;
    ownAttachments.clear();
    hasAdvanced = false;
    skinIndex = 0;
    if (!data) return;
    skin = Model().skins.front().name;
    ResetToSetupPose();
}

const RigModel& Rig::Model() const {
    if (!data) throw std::logic_error(fmt::format("the Rig of {} has no data", Owner().FullPath()));
    return data->Model();
}

int Rig::Known(int index, std::string_view kind, std::string_view name) const {
    if (index < 0)
        throw std::invalid_argument(fmt::format("the rig \"{}\" has no {} \"{}\"", data->Name(), kind, name));
    return index;
}

std::shared_ptr<RigEntry> Rig::NewEntry(int track, std::string_view name, bool loop) const {
    const RigAnimation* animation = Model().FindAnimation(name);
    // Known judges an index, so a found animation passes as 0 and a null one as -1.
    Known(animation ? 0 : -1, "animation", name);
    // Points at the animation but shares ownership of the data, so an entry that a caller still
    // holds outlives a change of data.
    return std::make_shared<RigEntry>(std::shared_ptr<const RigAnimation>(data, animation), track, loop,
                                      animation->fade);
}

RigLane& Rig::Lane(int track) {
    // Tracks are made on first use. A negative one passes this test, and `at` throws. Growing can
    // move the lanes, so a reference from an earlier call must not be kept.
    if (track >= std::ssize(lanes)) lanes.resize(track + 1);
    poseIsStale = true;
    return lanes.at(track);
}

std::shared_ptr<RigEntry> Rig::Play(int track, std::string_view animation, bool loop) {
    auto entry = NewEntry(track, animation, loop);
    if (!hasAdvanced) entry->fade = 0;
    Lane(track).Play(entry);
    return entry;
}

std::shared_ptr<RigEntry> Rig::Queue(int track, std::string_view animation, bool loop, float delay) {
    if (!Current(track) && delay <= 0) return Play(track, animation, loop);
    auto entry = NewEntry(track, animation, loop);
    Lane(track).Queue(entry, delay);
    return entry;
}

std::shared_ptr<RigEntry> Rig::PlayEmpty(int track, float fade) {
    auto entry = std::make_shared<RigEntry>(nullptr, track, false, fade);
    Lane(track).Play(entry);
    return entry;
}

std::shared_ptr<RigEntry> Rig::QueueEmpty(int track, float fade, float delay) {
    auto entry = std::make_shared<RigEntry>(nullptr, track, false, fade);
    Lane(track).Queue(entry, delay);
    return entry;
}

void Rig::ClearTrack(int track) {
    Lane(track).Clear(hasAdvanced ? Model().fade : 0);
}

void Rig::ClearTracks() {
    for (int track = 0; track < std::ssize(lanes); ++track) ClearTrack(track);
}

std::shared_ptr<RigEntry> Rig::Current(int track) const {
    return track >= 0 && track < std::ssize(lanes) ? lanes[track].Current() : nullptr;
}

std::vector<std::string> Rig::Playing() const {
    std::vector<std::string> names;
    for (const RigLane& lane : lanes) names.emplace_back(lane.Current() ? lane.Current()->Name() : "");
    return names;
}

void Rig::OnAnimate() {
    Advance(unscaledTime ? frame::UnscaledDelta() : frame::Delta());
}

void Rig::Advance(float seconds) {
    if (!data) return;
    hasAdvanced = true;
    // `|=` does not short-circuit, so each lane moves even when the pose is stale already. A
    // negative time scale counts as 0: time does not run backwards.
    for (RigLane& lane : lanes) poseIsStale |= lane.Advance(std::max(seconds * timeScale, 0.f), notices);
    // Waits until the loop is over, since a handler that plays on a new track resizes `lanes`.
    FireNotices();
}

void Rig::FireNotices() {
    // A handler may advance the rig again; what that passes joins the end of the list.
    if (std::exchange(firing, true)) return;
    for (size_t index = 0; index < notices.size(); ++index) {
        // A copy, because a handler that advances the rig can make `notices` grow and move its
        // elements.
        const RigNotice notice = notices[index];
        // A notice without a marker tells of an entry's end.
        if (notice.marker) {
            onEvent.Fire(*notice.entry, notice.marker->name);
        } else {
            onComplete.Fire(*notice.entry);
        }
    }
    notices.clear();
    firing = false;
}
