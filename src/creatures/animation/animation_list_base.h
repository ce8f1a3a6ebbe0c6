#pragma once

#include "creatures/animation/weighted_anim_list.h"

/// Base of the components that say which animations a figure has for each purpose. Content fills their `...Refs`,
/// from which `Init` makes the lists to pick from.
class AnimationListBase : public Component {
public:
    /// Called once by the owner. The base has no controller to return.
    virtual std::shared_ptr<RigAnimationsController> Init() { return nullptr; }

    std::shared_ptr<RigAnimationsController> actions;
    /// Tracks of `actions`; null where a list does not use them.
    RigTrack* TrackMovement = nullptr;
    RigTrack* TrackEmotion = nullptr;
    RigTrack* TrackEat = nullptr;

protected:
    /// Makes `actions`, over the first rig on or below this node.
    void CreateController();
    /// The same, and the three tracks.
    void CreateCreatureTracks();
    void AddRefs(WeightedAnimList& anims, const std::vector<WeightedAsset>& refs, int track);

    /// Describes a field of `WeightedAsset`s that fills a list directly, which then needs no `AddRefs`.
    template <class Self, class Holder>
    static void DescribeList(Type<Self>& type, const char* field, WeightedAnimList Holder::*list,
                             AnimationTrack track = AnimationTrack::Body) {
        type.Property(
            field, [list](const Self& self) { return (self.*list).Assets(); },
            [list, track](Self& self, const std::vector<WeightedAsset>& refs) {
                self.*list = WeightedAnimList(refs, static_cast<int>(track));
            });
    }
};
