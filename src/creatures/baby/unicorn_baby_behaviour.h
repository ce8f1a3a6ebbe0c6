#pragma once

#include <optional>

#include "creatures/baby/base_baby_behaviour.h"
#include "creatures/baby/newborn_unicorn_anim_list.h"

/// The egg and the newborn of any of the 31 kinds.
class UnicornBabyBehaviour : public BaseBabyBehaviour {
public:
    /// The skin worn in place of a kind's own when the rig lacks it: one of the same category, named as eggs are.
    static std::optional<std::string> StandInSkin(UnicornCategory category);

private:
    void InitAnimators() override;
    const RigAni& GetAnimation(BabyAnimation anim, int index) const override;
    void ClickOnEgg() override { Play(BabyAnimation::EggClick, true, tapToHatchCounter); }
    void SetSkin(bool second) override;
    std::string SavedName() const override { return animalData.KindName(); }

    const WeightedAnimList& ListFor(BabyAnimation anim) const;

    Ref<NewbornUnicornAnimList> derivedAnimList;
};
