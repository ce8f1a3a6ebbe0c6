/*
 * Pairs four reference lists, set from data, with the four weighted lists that JumpingUnicorn
 * picks its animations from.
 */
#pragma once

#include "creatures/animation/animation_list_base.h"

/// The few animations of a prototype creature.
class UnicornDancingAnimationList : public AnimationListBase {
public:
    static void Describe(Type<UnicornDancingAnimationList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    // Filled by Init from the matching references, so nothing can be picked before it has run.
    WeightedAnimList bodySquats;
    WeightedAnimList bodyDances;
    WeightedAnimList bodyInTheAirs;
    WeightedAnimList bodyIdles;

private:
    std::vector<WeightedAsset> BodySquatRefs;
    std::vector<WeightedAsset> BodyDanceRefs;
    std::vector<WeightedAsset> BodyInTheAirRefs;
    std::vector<WeightedAsset> BodyIdleRefs;
};
