#pragma once

#include "creatures/animation/animation_list_base.h"

/// The animations of a rig that is only an egg.
class EggAnimationList : public AnimationListBase {
public:
    static void Describe(Type<EggAnimationList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    WeightedAnimList eggIdles;
    WeightedAnimList eggHatches;
};
