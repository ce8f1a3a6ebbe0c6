/*
 * Plays one track. The current entry is the one whose time runs and whose markers are reported,
 * the queue waits for it to reach a given time, and the layers are what is seen while one entry
 * fades into the next. Advance moves all three and gathers notices; Apply then lays the layers
 * over the channels of the tracks below.
 */
#include "engine/rig/rig_lane.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double Speed(const RigEntry& entry) {
    return std::max(entry.timeScale, 0.f);
}

}  // namespace

float RigLane::Layer::Share() const {
    // Also catches a fade of 0, which would divide by zero below. Past it the share eases out:
    // half way through the fade it is 0.5 * 1.5 = 0.75.
    if (age >= entry->fade) return 1;
    const float t = age / entry->fade;
    return t * (2 - t);
}

void RigLane::Play(std::shared_ptr<RigEntry> entry) {
    queue.clear();
    Start(std::move(entry));
}

void RigLane::Queue(std::shared_ptr<RigEntry> entry, float delay) {
    if (!current) {
        if (delay <= 0) return Start(std::move(entry));
        // A queued start is measured in the time of the entry before it, so an empty entry is put
        // in to count the delay.
        Start(std::make_shared<RigEntry>(nullptr, entry->track, false, 0));
    }
    const RigEntry& before = queue.empty() ? *current : *queue.back().entry;
    const double length = before.Length();
    // A looping entry gives way at the end of its present lap: with length 2 and time 5, at (2 +
    // 1) * 2 = 6.
    const double end = before.loop ? (std::floor(before.time / length) + 1) * length : length;
    queue.push_back({std::move(entry), delay > 0 ? delay : end});
}

void RigLane::Clear(float fade) {
    queue.clear();
    if (!current) return;
    if (!current->IsEmpty()) Show(std::make_shared<RigEntry>(nullptr, current->track, false, fade));
    current.reset();
}

void RigLane::Start(std::shared_ptr<RigEntry> entry) {
    // Nothing in the place of nothing must not cut short what is still fading out.
    const bool wasEmpty = !current || current->IsEmpty();
    if (!entry->IsEmpty() || !wasEmpty) Show(entry);
    current = std::move(entry);
}

void RigLane::Show(std::shared_ptr<RigEntry> entry) {
    // A layer whose share is still 0 has not been seen, so it is replaced instead of left to fade.
    if (!layers.empty() && layers.back().Share() == 0) layers.pop_back();
    layers.push_back({std::move(entry)});
}

bool RigLane::Advance(float seconds, std::vector<RigNotice>& notices) {
    const bool wasFading = layers.size() > 1 || (!layers.empty() && layers.back().Share() < 1);
    bool moved = false;
    double left = seconds;
    while (current && !queue.empty() && current->time + left * Speed(*current) >= queue.front().start) {
        const double start = queue.front().start;
        if (start > current->time) {
            const double used = std::min((start - current->time) / Speed(*current), left);
            // Run comes first because AgeLayers copies the current entry's time into its layer.
            // Both come before Start, so the outgoing layer goes on from the moment of the change.
            Run(start, notices);
            AgeLayers(static_cast<float>(used));
            left -= used;
        }
        Start(std::move(queue.front().entry));
        queue.erase(queue.begin());
        moved = true;
    }
    if (current) {
        moved |= !current->IsEmpty();
        Run(current->time + left * Speed(*current), notices);
    }
    AgeLayers(static_cast<float>(left));
    return moved || wasFading;
}

void RigLane::Run(double until, std::vector<RigNotice>& notices) {
    const double from = std::exchange(current->time, until);
    if (current->IsEmpty()) return;
    const double length = current->Length();
    const double firstLap = current->loop ? std::floor(from / length) : 0;
    for (double lap = firstLap; lap * length < until && (current->loop || lap == 0); ++lap) {
        const double end = (lap + 1) * length;
        const bool ends = from < end && end <= until;
        for (const RigMarker& marker : current->animation->markers) {
            const double time = lap * length + marker.time;
            // The span includes `from` but not `until`, so a marker on the border fires once, in
            // the next run. One at the very end of the animation fires with the end instead.
            // Looping with length 2 from 1.5 to 4.2 passes the ends at 2 and 4.
            if (marker.time < length ? from <= time && time < until : ends) notices.push_back({current, &marker});
        }
        if (ends) notices.push_back({current});
    }
}

void RigLane::AgeLayers(float seconds) {
    for (Layer& layer : layers) {
        layer.age += seconds;
        layer.time = layer.entry == current ? current->time : layer.time + seconds * Speed(*layer.entry);
    }
    // The newest layer at full share hides those beneath it, so they are dropped. Index 0 has none
    // beneath.
    for (size_t index = layers.size(); index-- > 1;) {
        if (layers[index].Share() < 1) continue;
        layers.erase(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(index));
        break;
    }
}

void RigLane::Apply(RigChannels& channels) const {
    if (layers.empty()) return;
    if (layers.back().Share() == 1) return ApplyLayer(layers.back(), channels);

    // Shared by all rigs, so that blending allocates only while these grow.
    static RigChannels below;
    static RigChannels alone;
    below = channels;
    for (const Layer& layer : layers) {
        // Each layer starts from what lay below the track, not from the blend so far. Otherwise
        // additive animations would pile up, and an empty layer could not fade back to the lower
        // tracks.
        alone = below;
        ApplyLayer(layer, alone);
        channels.BlendTo(alone, layer.Share());
    }
}

void RigLane::ApplyLayer(const Layer& layer, RigChannels& channels) const {
    const RigEntry& entry = *layer.entry;
    if (entry.IsEmpty()) return;
    const double length = entry.Length();
    const double time = layer.entry == current ? entry.time : layer.time;
    channels.Apply(*entry.animation, static_cast<float>(entry.loop ? std::fmod(time, length) : std::min(time, length)));
}
