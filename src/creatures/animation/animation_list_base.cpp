/*
 * Builds the controller and the lists that derived animation lists pick from. The controller must
 * be made before AddRefs, which creates its handles through it.
 */
#include "creatures/animation/animation_list_base.h"

#include <stdexcept>

void AnimationListBase::CreateController() {
    Rig* rig = Owner().GetInChildren<Rig>(true);
    if (!rig) throw std::logic_error(Owner().FullPath() + " has an animation list but no rig");
    actions = std::make_shared<RigAnimationsController>(*rig);
}

void AnimationListBase::AddRefs(WeightedAnimList& anims, const std::vector<WeightedAsset>& refs, int track) {
    // Emptied first, so filling a list again does not double its entries.
    anims = {};
    for (const WeightedAsset& ref : refs) anims.Add(actions->AddRef(ref.asset, track), ref.weight, ref.playInToy);
}

void AnimationListBase::CreateCreatureTracks() {
    CreateController();
    // These pointers stay valid as tracks are added, because std::map does not move its elements.
    TrackMovement = &actions->GetTrackByIndex(AnimationTrack::Body);
    TrackEmotion = &actions->GetTrackByIndex(AnimationTrack::Face);
    TrackEat = &actions->GetTrackByIndex(AnimationTrack::Eat);
}
