#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/rig/rig.h"

/// Figures are drawn facing left; `Right` mirrors one and `Neutral` leaves it as it is.
enum class Direction { Right, Left, Neutral };

/// The tracks of a creature's rig.
enum class AnimationTrack { Body, Face, Eat, Wings };

/// One animation, and the track that it plays on.
struct RigAni {
    RigAnimationRef referenceAnimation;
    int index = 0;
};

/// One track of a controller. It keeps a speed for whatever is played on it.
struct RigTrack {
    explicit RigTrack(int index) : index(index) {}

    void setAnimation(std::shared_ptr<RigEntry> entry);
    void setTimeScale(float scale);
    void pause() { track->timeScale = 0; }
    void continueT() { track->timeScale = timeScale; }

    /// The entry last set, which a queued one may have followed since.
    std::shared_ptr<RigEntry> track;
    int index;
    float timeScale = 1;
};

/// The thin layer through which creatures, toys and the figures of the mini-games drive their rigs.
class RigAnimationsController {
public:
    explicit RigAnimationsController(Rig& rig) : skeletonAnimation(rig) {}

    /// Made when first asked for; it lasts as long as the controller.
    RigTrack& GetTrackByIndex(int index);
    RigTrack& GetTrackByIndex(AnimationTrack track) { return GetTrackByIndex(static_cast<int>(track)); }

    /// Replaces what the animation's track plays and has queued, at that track's speed.
    std::shared_ptr<RigEntry> PlayAnimation(const RigAni& animation, bool loop, Direction dir = Direction::Neutral);
    /// Queues it at normal speed; see `Rig::Queue` for the delay.
    std::shared_ptr<RigEntry> AddToPlaySequence(const RigAni& animation, bool loop, float delay = 0);
    void Turn(Direction dir);

    void ClearTrack(RigTrack& track);
    /// Clears the track and also puts the figure into its setup pose.
    void ResetTrack(RigTrack& track);
    void RemoveAnimation(const RigAni& animation) { ResetTrack(GetTrackByIndex(animation.index)); }

    /// On the track after the one last used.
    RigAni AddRef(RigAnimationRef reference) { return AddRef(std::move(reference), animationIndex); }
    RigAni AddRef(RigAnimationRef reference, int trackIndex);
    RigAni AddRef(std::string name, int trackIndex) { return AddRef(RigAnimationRef{std::move(name)}, trackIndex); }
    std::vector<RigAni> AddRef(const std::vector<RigAnimationRef>& references, int trackIndex);

    void TrackEntry(std::shared_ptr<RigEntry> entry) { trackableEntry = std::move(entry); }

    Ref<Rig> skeletonAnimation;
    /// An entry whose end the owner is waiting for.
    std::shared_ptr<RigEntry> trackableEntry;

private:
    void Seed(RigTrack& track);

    std::map<int, RigTrack> tracks;
    int animationIndex = 0;
};

/// A figure on a canvas is played by the same `Rig`.
using RigGraphicAnimationsController = RigAnimationsController;
