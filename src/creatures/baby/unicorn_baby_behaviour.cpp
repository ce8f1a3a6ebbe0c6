/*
 * Supplies the unicorn's animations and skins to the shared baby behaviour. `InitAnimators` finds
 * the typed list component, `ListFor` maps an animation to one of its lists, and `GetAnimation`
 * takes an entry from that list.
 */
#include "creatures/baby/unicorn_baby_behaviour.h"

#include "engine/core/logs.h"

std::optional<std::string> UnicornBabyBehaviour::StandInSkin(UnicornCategory category) {
    switch (category) {
        case UnicornCategory::Small: return AnimalData::GetUnicornTypesToString(UnicornTypes::SmallBlue, false);
        case UnicornCategory::Tall: return AnimalData::GetUnicornTypesToString(UnicornTypes::TallPinky, false);
        case UnicornCategory::Flying: return AnimalData::GetUnicornTypesToString(UnicornTypes::PegasieAngel, false);
        case UnicornCategory::Null: return std::nullopt;
    }
    // Reached only by a value outside the named categories.
    return std::nullopt;
}

void UnicornBabyBehaviour::InitAnimators() {
    // `ListFor` dereferences this, so it is set before the base class prepares the animator.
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
        // `EggIdle` arrives here, along with any value not listed above.
        default: return lists.eggIdles;
    }
}

const RigAni& UnicornBabyBehaviour::GetAnimation(BabyAnimation anim, int index) const {
    const WeightedAnimList& list = ListFor(anim);
    if (index == WeightedAnimList::RANDOM) return list.RandomAnim();
    // The index is held within the list: with three entries, 5 gives the last one, 2, and -4 gives
    // 0. Further taps on an egg therefore keep showing the last cracks.
    return list.SpecificAnim(std::max(std::min(index, list.Count() - 1), 0));
}

void UnicornBabyBehaviour::SetSkin(bool second) {
    const std::string skin = AnimalData::GetUnicornTypesToString(animalData.type, second);
    logs::Info("{}--------------------", skin);
    if (rig->HasSkin(skin)) return rig->SetSkin(skin);
    logs::Error("Skin not found: {}", skin);
    const std::optional<std::string> standIn = StandInSkin(animalData.Category());
    if (standIn && rig->HasSkin(*standIn)) rig->SetSkin(*standIn);
}
