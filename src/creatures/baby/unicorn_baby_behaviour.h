#pragma once

#include "creatures/baby/base_baby_behaviour.h"
#include "creatures/baby/newborn_unicorn_anim_list.h"

/// The egg and the newborn of any of the 31 kinds.
class UnicornBabyBehaviour : public BaseBabyBehaviour {
private:
    void InitAnimators() override;
    const RigAni& GetAnimation(BabyAnimation anim, int index) const override;
    void ClickOnEgg() override { Play(BabyAnimation::EggClick, true, tapToHatchCounter); }
    void SetSkin(bool second) override;
    std::string SavedName() const override { return animalData.KindName(); }

    const WeightedAnimList& ListFor(BabyAnimation anim) const;

    Ref<NewbornUnicornAnimList> derivedAnimList;
};
