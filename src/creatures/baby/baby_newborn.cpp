/*
 * Raises a newborn through rounds of hunger, drinking and sleep until it may grow, then replaces
 * it with an adult. ChangeStatus saves the status, starts its animation and, for eating and
 * sleeping, sets eatState and its timer. UpdateNewborn runs that timer down and FinishEatState
 * chooses the next step. GrowUp and BecomeAdult handle the gifts and the handover.
 */
#include "creatures/baby/base_baby_behaviour.h"
#include "creatures/creature_effects.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "world/audio/sound_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/timers/timer.h"
#include "world/world.h"

namespace {

constexpr float HEART_SECONDS = 1.5f;
constexpr float DRINKING_SECONDS = 6;
constexpr float AFTER_DRINKING_SECONDS = 2;
/// What comes with the first adult.
constexpr int FIRST_TOYS = 2;
constexpr int FIRST_COINS = 15;

}  // namespace

void BaseBabyBehaviour::InitNewborn() {
    // A newborn saved earlier takes up its status and state again; one that has just hatched
    // starts by showing affection.
    if (SavedData::GetString(keys::BabyType(animalData.id)) == NameOf(AnimalLifeTypes::Newborn)) {
        ChangeStatus(status);
        ChangeState(state);
    } else {
        ChangeState(AnimalBabyState::ShowAffection);
        ChangeStatus(AnimalBabyStatus::Idle);
        mindBubble->Show(MindBubbleState::Heart, HEART_SECONDS);
        PlayStarEffect();
    }
    timer->Hide();
    World::instance->newbornsHatched.push_back(this);
    World::instance->ActivateMilkBottleUI();
}

void BaseBabyBehaviour::ChangeStatus(AnimalBabyStatus next) {
    status = next;
    SavedData::SetInt(keys::BabyStatus(animalData.id), static_cast<int>(status));
    switch (status) {
        case AnimalBabyStatus::Idle:
            Play(animalData.lifeType == AnimalLifeTypes::Egg ? BabyAnimation::EggIdle : BabyAnimation::BabyIdle, true);
            break;
        case AnimalBabyStatus::Hungry:
            mindBubble->Show(MindBubbleState::BabyEat);
            Queue(BabyAnimation::BabyIdle, true);
            World::instance->ActivateMilkBottleUI();
            break;
        case AnimalBabyStatus::Eat:
            mindBubble->Show(MindBubbleState::Happy);
            SoundController::instance->PlaySound(Sounds::BabyEating);
            SavedData::SetInt(keys::FeedToGrowCounter(animalData.id), ++feedToGrowCounter);
            Play(BabyAnimation::BabyEat, true);
            // The timer, not the looping animation, ends the drinking: 6 seconds here, then 2 more
            // in EatingEnd.
            eatState = AnimalBabyEatState::Eating;
            eatStateTimer = DRINKING_SECONDS;
            break;
        case AnimalBabyStatus::Sleep:
            Play(BabyAnimation::BabySleep, true);
            Queue(BabyAnimation::BabySleepEnd, false, rng::Real(minSleepTime, maxSleepTime));
            eatState = AnimalBabyEatState::Sleep;
            eatStateTimer = rng::Real(minSleepTime, maxSleepTime);
            break;
    }
}

void BaseBabyBehaviour::UpdateNewborn() {
    if (state == AnimalBabyState::ShowAffection) {
        affectionTimer += frame::Delta();
        if (affectionTimer <= affectionTime) return;
        ChangeState(AnimalBabyState::CanInteract);
        ChangeStatus(AnimalBabyStatus::Hungry);
    } else if (state == AnimalBabyState::CanInteract) {
        eatStateTimer -= frame::Delta();
        // While the newborn is hungry the timer stays below zero and this runs in each frame; with
        // eatState None it does nothing.
        if (eatStateTimer <= 0) FinishEatState();
    }
}

void BaseBabyBehaviour::FinishEatState() {
    switch (eatState) {
        case AnimalBabyEatState::Eating:
            Play(BabyAnimation::BabyEatEnd, false);
            eatState = AnimalBabyEatState::EatingEnd;
            eatStateTimer = AFTER_DRINKING_SECONDS;
            break;
        case AnimalBabyEatState::EatingEnd:
            // In the tutorial one feeding is enough, and the sleep is skipped.
            if (World::tutorialMode) return NewbornCanGrow();
            ChangeStatus(AnimalBabyStatus::Sleep);
            break;
        case AnimalBabyEatState::Sleep:
            // Feedings are checked after the sleep: with a goal of 3, the third is still followed
            // by a sleep before growth.
            if (feedToGrowCounter >= feedToGrowCount) return NewbornCanGrow();
            // Hungry leaves eatState alone. Without this reset the Sleep case would run again in
            // the next frame, as the timer has already run out.
            eatState = AnimalBabyEatState::None;
            ChangeStatus(AnimalBabyStatus::Hungry);
            break;
        default: break;
    }
}

void BaseBabyBehaviour::NewbornCanGrow() {
    // UpdateNewborn does nothing in CanGrow, so the feeding rounds stop here.
    ChangeState(AnimalBabyState::CanGrow);
    ChangeStatus(AnimalBabyStatus::Idle);
    eatState = AnimalBabyEatState::None;
}

void BaseBabyBehaviour::GrowUp() {
    animalData.lifeType = AnimalLifeTypes::Adult;
    Init();
    // The saved flag limits the coins to the first newborn that grows up.
    if (SavedData::GetInt(keys::FIRST_GIFT_COINS)) return;
    World::instance->CreateGift(GiftboxType::Coins, FIRST_COINS, Owner().Position());
    SavedData::SetInt(keys::FIRST_GIFT_COINS, 1);
}

void BaseBabyBehaviour::BecomeAdult() {
    World& world = *World::instance;
    // Checked before SpawnAdult, so that the new adult cannot count as one already there.
    if (world.animals.empty()) {
        for (int toy = 1; toy <= FIRST_TOYS; ++toy) {
            // The index is saved before its gift is made: 1 for the first, 2 for the second.
            SavedData::SetInt(keys::TOY_GIFT_INDEX, toy);
            world.CreateGift(GiftboxType::ItemLevel);
        }
    }
    CelebrateGrowingUp(Owner().Position());
    // Needs this baby's position and animalData, so it comes before Destroy.
    SpawnAdult();
    SoundController::instance->PlaySound(Sounds::AnimalBirthday);
    // Both lists must drop this baby before its node is destroyed, or they would keep a pointer to
    // it. The bottle is updated after that, when the baby is no longer listed.
    std::erase(world.newborns, this);
    std::erase(world.newbornsHatched, this);
    world.ActivateMilkBottleUI();
    Owner().Destroy();
}

void BaseBabyBehaviour::SpawnAdult() {
    World& world = *World::instance;
    world.LoadAdult(Owner().Position(), FromEuler(Vec3(0)), world.gameParent.Get(), animalData, false);
}
