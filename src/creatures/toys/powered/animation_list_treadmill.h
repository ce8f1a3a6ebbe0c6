/*
 * Gives the treadmill a run animation for each belt speed, picked by index instead of at random.
 */
#pragma once

#include "creatures/toys/toy_anim_list.h"

class AnimationListTreadmill : public ToyAnimList {
public:
    static void Describe(Type<AnimationListTreadmill>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    /// One for each speed, slowest first.
    WeightedAnimList runs;

private:
    std::vector<WeightedAsset> runRefs;
};
