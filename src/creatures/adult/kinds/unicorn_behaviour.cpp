/*
 * Answers animation requests for an adult. PlayAnimation asks the animation list which entries
 * fit, picks one and has Start play or queue it. Walks are drawn here by index because the speed
 * depends on which one came up; other requests go through Pick. The dragging and eating hooks use
 * the same path.
 */
#include "creatures/adult/kinds/unicorn_behaviour.h"

#include "engine/core/rng.h"

namespace {

/// The positions, in their lists, of the dance that all four share and of the walk that is a stroll.
constexpr int GROUP_DANCE = 1;
constexpr int SLOW_WALK = 2;
constexpr float SLOW_WALK_SPEED = 0.5f;

}  // namespace

void UnicornBehaviour::Describe(Type<UnicornBehaviour>& type) {
    type.Base<BaseAnimalBehaviour>()
        .Field("danceRadius", &UnicornBehaviour::danceRadius)
        .Field("dancingDistance", &UnicornBehaviour::dancingDistance)
        .Field("danceCooldownTime", &UnicornBehaviour::danceCooldownTime)
        .Watch("canDance", &UnicornBehaviour::IsReadyToDance);
}

void UnicornBehaviour::OnCreate() {
    BaseAnimalBehaviour::OnCreate();
    unicornAnimList = baseAnimList->Owner().Require<UnicornAnimList>();
    // The first wait is a quarter of the full one: with the default of 120, danceTimer starts at
    // 30.
    danceTimer = danceCooldownTime / 4;
}

std::string UnicornBehaviour::ChooseSkin(bool second) {
    return AnimalData::GetUnicornTypesToString(animalData.type, second);
}

std::shared_ptr<RigEntry> UnicornBehaviour::PlayAnimation(Animations anim, bool loop, Direction dir, bool sequence,
                                                          bool isInToy) {
    if (anim == Animations::Walk) {
        const WeightedAnimList& walks = unicornAnimList->ListFor(anim);
        // Weights play no part here, and the upper bound is exclusive: with three walks, index is
        // 0, 1 or 2.
        const int index = rng::Int(0, walks.Count());
        auto entry = Start(walks.SpecificAnim(index), loop, dir, sequence);
        entry->timeScale = index == SLOW_WALK ? SLOW_WALK_SPEED : 1;
        return entry;
    }
    auto entry = Start(Pick(anim, loop, isInToy), loop, dir, sequence);
    // Set on the entry itself, so it replaces any speed that the track handed on.
    entry->timeScale = 1;
    return entry;
}

const RigAni& UnicornBehaviour::Pick(Animations anim, bool loop, bool isInToy) const {
    const WeightedAnimList& list = unicornAnimList->ListFor(anim);
    // A fixed position gives the dancers the same animation; a list with fewer than two entries
    // throws.
    if (anim == Animations::Dance) return list.SpecificAnim(GROUP_DANCE);
    return list.RandomAnim(anim == Animations::Idle && loop && isInToy);
}

std::shared_ptr<RigEntry> UnicornBehaviour::Start(const RigAni& animation, bool loop, Direction dir, bool sequence) {
    // A queued animation does not turn the figure: dir is used only when playing at once.
    return sequence ? animController->AddToPlaySequence(animation, loop)
                    : animController->PlayAnimation(animation, loop, dir);
}

void UnicornBehaviour::PlayDraggingAnimations() {
    PlayAnimation(Animations::Pickup, true);
}

void UnicornBehaviour::PlayEatingAnimations() {
    PlaySoundHere(Sounds::AnimalChewing);
    animController->TrackEntry(PlayAnimation(Animations::Eat, false));
}
