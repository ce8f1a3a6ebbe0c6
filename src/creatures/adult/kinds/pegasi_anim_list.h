#pragma once

#include "creatures/adult/kinds/unicorn_anim_list.h"

/// An adult's animations, and those of its wings.
class PegasiAnimList : public UnicornAnimList {
public:
    static void Describe(Type<PegasiAnimList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;
    /// What the wings do during the request.
    const WeightedAnimList& WingsFor(Animations anim) const;

    RigTrack* WingTrack = nullptr;

private:
    WeightedAnimList wingDowns;
    WeightedAnimList wingIdles;
    WeightedAnimList wingIdleRuns;
    WeightedAnimList wingUps;
};
