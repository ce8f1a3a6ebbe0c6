#pragma once

#include <memory>
#include <string_view>

#include "engine/rig/rig_animation.h"

/// One playing of an animation on a track. Once replaced or dropped it stays readable, but its time stands still.
class RigEntry {
public:
    /// With no animation the entry is empty: it keys nothing and has no length.
    RigEntry(std::shared_ptr<const RigAnimation> animation, int track, bool loop, float fade)
        : fade(fade), animation(std::move(animation)), track(track), loop(loop) {}

    /// Speed of this entry alone; 0 pauses it.
    float timeScale = 1;
    /// Seconds over which it blends in; may be changed until the rig next advances.
    float fade;

    std::string_view Name() const { return animation ? std::string_view(animation->name) : std::string_view(); }
    int Track() const { return track; }
    bool Loops() const { return loop; }
    bool IsEmpty() const { return !animation; }
    float Length() const { return animation ? animation->length : 0; }
    /// Seconds of the animation played so far, over all loops.
    float Time() const { return static_cast<float>(time); }
    /// It has played to its end at least once.
    bool IsComplete() const { return time >= Length(); }
    /// Jumps, without firing what lies between.
    void Seek(float seconds) { time = seconds > 0 ? seconds : 0; }

private:
    friend class RigLane;

    std::shared_ptr<const RigAnimation> animation;
    int track;
    bool loop;
    double time = 0;
};
