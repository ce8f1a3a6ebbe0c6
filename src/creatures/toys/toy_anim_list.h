#pragma once

#include "creatures/animation/animation_list_base.h"

/// The animations of a toy's own rig, at rest and in use. They all play on track 0.
class ToyAnimList : public AnimationListBase {
public:
    static void Describe(Type<ToyAnimList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    WeightedAnimList idles;
    WeightedAnimList actives;

private:
    std::vector<WeightedAsset> idleRefs;
    std::vector<WeightedAsset> activeRefs;
};
