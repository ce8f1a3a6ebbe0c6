#pragma once

#include "creatures/animation/animation_list_base.h"

/// The animations of a rig that is only a newborn.
class NewbornAnimationList : public AnimationListBase {
public:
    static void Describe(Type<NewbornAnimationList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    WeightedAnimList awakes;
    WeightedAnimList eats;
    WeightedAnimList eatEnds;
    WeightedAnimList sleeps;
    WeightedAnimList sleepEnds;
};
