/*
 * Takes care of hunger, meals, growing up and litter. UpdateHunger raises the request, StartMeal
 * and EndMeal enclose the Eating state, and the meals they count lead to the offer to grow up and
 * to poop. Of these counters just babyFeedCounter is written to the save here.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/creature_effects.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

namespace {

constexpr int MEALS_PER_POOP = 3;
constexpr float GROWTH_PERCENT_PER_SECOND = 10;
constexpr float TRASH_DELAY = 1;
/// With this much lying about no more is dropped, or a game left running would bury the room and swell its save.
constexpr size_t MOST_LITTER = 60;
// How far behind the creature things are dropped.
constexpr float LITTER_DEPTH = 0.05f;
constexpr float POOP_DEPTH = LITTER_DEPTH + 1;
/// Litter lies no higher on the screen than the floor is at this depth.
constexpr float HIGHEST_LITTER_Z = 0.9f;

}  // namespace

void BaseAnimalBehaviour::InitNeeds() {
    trashTimer = rng::Real(trashTimeMin, trashTimeMax);
    if (IsBaby()) babyFeedCounter = SavedData::GetInt(keys::BabyFeedCounter(animalData.id));
    DrawHungerTime();
}

void BaseAnimalBehaviour::DrawHungerTime() {
    hungerTime = IsBaby() ? rng::Real(minBabyEatTime, maxBabyEatTime) : rng::Real(minAdultEatTime, maxAdultEatTime);
    hungerTimer = 0;
}

void BaseAnimalBehaviour::UpdateHunger() {
    hungerTimer += frame::Delta();
    // The timer keeps running while an adult is busy, so one that is overdue asks as soon as it
    // roams again. A baby asks whatever it is doing and, as the return below shows, keeps its
    // state.
    if (hungerTimer < hungerTime || !(IsBaby() || IsRoaming())) return;
    DrawHungerTime();
    mindBubble->Show(MindBubbleState::AdultEat);
    if (IsBaby()) return;
    // The upper bound is exclusive, so this is 5 to 9 seconds, which UpdateState adds to
    // hungryWaitTime.
    hungerDisplayTime = static_cast<float>(rng::Int(5, 10));
    SetState(AnimalState::WaitingForFood);
}

bool BaseAnimalBehaviour::CanEat() const {
    return IsRoaming() || state == AnimalState::WaitingForFood || state == AnimalState::StopForFood;
}

void BaseAnimalBehaviour::StartMeal() {
    hungerTimer = 0;
    // Saved as the meal starts, so a meal that is cut short still counts.
    if (IsBaby()) SavedData::SetInt(keys::BabyFeedCounter(animalData.id), ++babyFeedCounter);
    mindBubble->Show(MindBubbleState::Happy);
    ResetTrack(AnimationTrack::Face);
    ResetTrack(AnimationTrack::Body);
    PlayEatingAnimations();
    PlantHooves();
}

void BaseAnimalBehaviour::PlayEatingAnimations() {
    PlayAnimation(DoesHatExist() ? Animations::EatStartSide : Animations::EatStart, true);
    PlayAnimation(Animations::Chew, true);
    PlaySoundHere(Sounds::AnimalChewing);
    PlayAnimation(Animations::Eat, false, Direction::Neutral, true);
    // UpdateState leaves Eating when this last animation is complete, so it is the one to track.
    animController->TrackEntry(PlayAnimation(Animations::EatEnd, false, Direction::Neutral, true));
}

void BaseAnimalBehaviour::EndMeal() {
    ResetTrack(AnimationTrack::Eat);
    animController->trackableEntry = nullptr;
    rb->SetKinematic(false);
    // Not an exact match, so a baby whose offer was ignored gets it again after each later meal.
    if (IsBaby() && babyFeedCounter >= babyFeedCount) mindBubble->Show(MindBubbleState::Growup);
    ++trashFeedTimes;
}

void BaseAnimalBehaviour::Grow() {
    // The value is a negative percentage that climbs to 0: from -20, at 10 a second, growing takes
    // 2 seconds. The cap keeps the last step from overshooting full size.
    babyScale = std::min(babyScale + GROWTH_PERCENT_PER_SECOND * frame::Delta(), 0.f);
    ScaleBy(babyScale);
    if (babyScale < 0) return;
    canGrow = false;
    lifeType = animalData.lifeType = AnimalLifeTypes::Adult;
    SavedData::SetInt(keys::LifeStage(animalData.KindName()), static_cast<int>(lifeType));
    CelebrateGrowingUp(Owner().Position());
}

void BaseAnimalBehaviour::PoopIfDue() {
    // A toy or a bed that has cut the meal short keeps its guest; the poop waits.
    if (trashFeedTimes < MEALS_PER_POOP || !IsRoaming()) return;
    // Cleared first, because CreateTrash goes through SetState and so comes back into PoopIfDue.
    trashFeedTimes = 0;
    CreateTrash(true);
}

void BaseAnimalBehaviour::CreateTrash(bool forcePoop) {
    World& world = *World::instance;
    // Drawn before the limit is tested, so a full room is looked at again after a new interval and
    // not in every frame.
    trashTimer = rng::Real(trashTimeMin, trashTimeMax);
    if (!forcePoop && world.listTrash.list.size() >= MOST_LITTER) return;
    const int type = forcePoop ? TrashData::POOP : world.RandomTrashType();
    const bool isPoop = type == TrashData::POOP;
    if (isPoop) {
        SetState(AnimalState::Pooping);
        After(TRASH_DELAY, [this] { PlaySoundHere(Sounds::AnimalPoop); });
    }
    const Vec2 here = FloorPosition();
    // Behind a toy it could be neither seen nor collected.
    const float z = world.ApplyPosRestrictions({here.x, 0, here.y + (isPoop ? POOP_DEPTH : LITTER_DEPTH)}).z;
    // Litter at a depth of 1.2 keeps that z but is drawn at the height of 0.9. Poop is exempt:
    // dropped 1.05 behind the creature, it takes the height of its own depth.
    const float y = World::GetYFromZ(isPoop ? z : std::min(z, HIGHEST_LITTER_Z));
    world.CreateTrash(type, {here.x, y, z}, TRASH_DELAY);
}
