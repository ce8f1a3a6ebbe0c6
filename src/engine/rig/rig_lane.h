#pragma once

#include "engine/rig/rig_channels.h"
#include "engine/rig/rig_entry.h"

/// Something that an entry passed while advancing: a marker, or with none, its end.
struct RigNotice {
    std::shared_ptr<RigEntry> entry;
    const RigMarker* marker = nullptr;
};

/// One track of a rig: the current entry, those queued behind it, and the earlier ones that are still fading out.
class RigLane {
public:
    const std::shared_ptr<RigEntry>& Current() const { return current; }

    void Play(std::shared_ptr<RigEntry> entry);
    void Queue(std::shared_ptr<RigEntry> entry, float delay);
    /// Drops every entry at once; only the picture takes `fade` seconds to follow.
    void Clear(float fade);

    /// Returns whether the pose may have changed.
    bool Advance(float seconds, std::vector<RigNotice>& notices);
    /// Lays this track over the lower ones.
    void Apply(RigChannels& channels) const;

private:
    struct Waiting {
        std::shared_ptr<RigEntry> entry;
        /// The time of the entry before it at which it starts.
        double start = 0;
    };

    /// An entry as it is seen. It keeps its own time, since a replaced entry freezes while its picture moves on.
    struct Layer {
        std::shared_ptr<RigEntry> entry;
        double time = 0;
        float age = 0;

        float Share() const;
    };

    void Start(std::shared_ptr<RigEntry> entry);
    void Show(std::shared_ptr<RigEntry> entry);
    void Run(double until, std::vector<RigNotice>& notices);
    void AgeLayers(float seconds);
    void ApplyLayer(const Layer& layer, RigChannels& channels) const;

    std::shared_ptr<RigEntry> current;
    std::vector<Waiting> queue;
    /// Oldest first.
    std::vector<Layer> layers;
};
