/*
 * Wraps a rig's numbered tracks so that each has an entry to act on and remembers its speed.
 * Tracks are made on first use and seeded with an empty entry, and are seeded again after
 * clearing. Playing updates the stored entry, while queueing returns the new entry without storing
 * it.
 */
#include "creatures/animation/rig_animations_controller.h"

#include "engine/core/frame.h"

void RigTrack::setAnimation(std::shared_ptr<RigEntry> entry) {
    track = std::move(entry);
    // Hands the remembered speed to the new entry, which must not be null.
    track->timeScale = timeScale;
}

void RigTrack::setTimeScale(float scale) {
    timeScale = scale;
    track->timeScale = scale;
}

RigTrack& RigAnimationsController::GetTrackByIndex(int index) {
    const auto [found, isNew] = tracks.try_emplace(index, index);
    // pause, continueT and setTimeScale use the track's entry without a check, so a new track
    // needs one at once.
    if (isNew) Seed(found->second);
    return found->second;
}

void RigAnimationsController::Seed(RigTrack& track) {
    track.setAnimation(skeletonAnimation->QueueEmpty(track.index, 0));
}

std::shared_ptr<RigEntry> RigAnimationsController::PlayAnimation(const RigAni& animation, bool loop, Direction dir) {
    Turn(dir);
    RigTrack& track = GetTrackByIndex(animation.index);
    track.setAnimation(skeletonAnimation->Play(animation.index, animation.referenceAnimation, loop));
    return track.track;
}

std::shared_ptr<RigEntry> RigAnimationsController::AddToPlaySequence(const RigAni& animation, bool loop, float delay) {
    // Called for its effect: a new track gets its empty entry before the animation is queued
    // behind it.
    GetTrackByIndex(animation.index);
    return skeletonAnimation->Queue(animation.index, animation.referenceAnimation, loop, delay);
}

void RigAnimationsController::Turn(Direction dir) {
    if (dir != Direction::Neutral) skeletonAnimation->flipped = dir == Direction::Right;
}

void RigAnimationsController::ClearTrack(RigTrack& track) {
    skeletonAnimation->ClearTrack(track.index);
    Seed(track);
}

void RigAnimationsController::ResetTrack(RigTrack& track) {
    skeletonAnimation->ClearTrack(track.index);
    skeletonAnimation->ResetToSetupPose();
    skeletonAnimation->Advance(frame::Delta());
    // Replaces the stored entry, which belonged to what was just cleared.
    Seed(track);
}

RigAni RigAnimationsController::AddRef(RigAnimationRef reference, int trackIndex) {
    // Moves the default on: after a reference on track 1, AddRef without a track uses 2.
    animationIndex = trackIndex + 1;
    return {std::move(reference), trackIndex};
}

std::vector<RigAni> RigAnimationsController::AddRef(const std::vector<RigAnimationRef>& references, int trackIndex) {
    std::vector<RigAni> handles;
    handles.reserve(references.size());
    for (const RigAnimationRef& reference : references) handles.push_back({reference, trackIndex});
    animationIndex = trackIndex + 1;
    return handles;
}
