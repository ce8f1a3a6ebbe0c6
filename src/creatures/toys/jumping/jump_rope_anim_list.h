#pragma once

#include "creatures/toys/toy_anim_list.h"

/// An active is one turn of the rope; the ends lead from rest into turning, and back.
class JumpRopeAnimList : public ToyAnimList {
public:
    static void Describe(Type<JumpRopeAnimList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    WeightedAnimList idleEnds;
    WeightedAnimList activeEnds;

private:
    std::vector<WeightedAsset> idleEndRefs;
    std::vector<WeightedAsset> activeEndRefs;
};
