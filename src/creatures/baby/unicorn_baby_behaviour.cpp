#include "creatures/baby/unicorn_baby_behaviour.h"

#include "engine/core/logs.h"

namespace {

/// Whose skin is worn by a kind that has none.
UnicornTypes StandIn(UnicornCategory category) {
    if (category == UnicornCategory::Flying) return UnicornTypes::PegasieAngel;
    return category == UnicornCategory::Tall ? UnicornTypes::TallPinky : UnicornTypes::SmallBlue;
}

}  // namespace

void UnicornBabyBehaviour::InitAnimators() {
    derivedAnimList = animationList->Owner().Require<NewbornUnicornAnimList>();
    BaseBabyBehaviour::InitAnimators();
}

const WeightedAnimList& UnicornBabyBehaviour::ListFor(BabyAnimation anim) const {
    const NewbornUnicornAnimList& lists = *derivedAnimList;
    switch (anim) {
        case BabyAnimation::EggClick: return lists.eggClicks;
        case BabyAnimation::EggHatch: return lists.eggHatches;
        case BabyAnimation::BabyEat: return lists.babyEats;
        case BabyAnimation::BabyEatEnd: return lists.babyEatEnds;
        case BabyAnimation::BabyIdle: return lists.babyIdles;
        case BabyAnimation::BabySleep: return lists.babySleeps;
        case BabyAnimation::BabySleepEnd: return lists.babySleepEnds;
        default: return lists.eggIdles;
    }
}

const RigAni& UnicornBabyBehaviour::GetAnimation(BabyAnimation anim, int index) const {
    const WeightedAnimList& list = ListFor(anim);
    if (index == WeightedAnimList::RANDOM) return list.RandomAnim();
    return list.SpecificAnim(std::max(std::min(index, list.Count() - 1), 0));
}

void UnicornBabyBehaviour::SetSkin(bool second) {
    const std::string skin = AnimalData::GetUnicornTypesToString(animalData.type, second);
    logs::Info("{}--------------------", skin);
    if (rig->HasSkin(skin)) return rig->SetSkin(skin);
    logs::Error("Skin not found: {}", skin);
    const std::string fallback = AnimalData::GetUnicornTypesToString(StandIn(animalData.Category()), false);
    if (animalData.Category() != UnicornCategory::Null && rig->HasSkin(fallback)) rig->SetSkin(fallback);
}
