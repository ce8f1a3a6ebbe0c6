#pragma once

#include "creatures/animation/animation_list_base.h"

/// The ferris wheel standing, and making one turn.
class FerrisWheelAnimList : public AnimationListBase {
public:
    static void Describe(Type<FerrisWheelAnimList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    WeightedAnimList idles;
    WeightedAnimList spins;
};
