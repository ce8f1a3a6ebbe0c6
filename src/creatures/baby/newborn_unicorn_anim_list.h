#pragma once

#include "creatures/animation/animation_list_base.h"

/// The animations of a rig that is both the egg and the newborn. `eggClicks` has one entry for each number of taps.
class NewbornUnicornAnimList : public AnimationListBase {
public:
    static void Describe(Type<NewbornUnicornAnimList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    WeightedAnimList eggIdles;
    WeightedAnimList eggClicks;
    WeightedAnimList eggHatches;
    WeightedAnimList babyIdles;
    WeightedAnimList babyEats;
    WeightedAnimList babyEatEnds;
    WeightedAnimList babySleeps;
    WeightedAnimList babySleepEnds;
};
