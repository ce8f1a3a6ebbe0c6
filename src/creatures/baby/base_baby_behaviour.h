#pragma once

#include "creatures/animal_data.h"
#include "creatures/animation/animation_list_base.h"
#include "creatures/mind_bubble.h"
#include "world/touch/quov_touch.h"

class ParticleSystem;
class Timer;
struct Template;

// The numbers of these two are saved.
/// `CanGrow`: an egg that may be tapped open, or a newborn that may grow up.
enum class AnimalBabyState { CantInteract, CanInteract, CanGrow, ShowAffection };
enum class AnimalBabyStatus { Sleep, Idle, Hungry, Eat };

enum class AnimalBabyEatState { Hungry, Eating, EatingEnd, Sleep, None };
enum class BabyAnimation { EggIdle, EggClick, EggHatch, BabyEat, BabyEatEnd, BabyIdle, BabySleep, BabySleepEnd };

/// An egg, and the newborn that hatches from it. The egg counts down and is tapped open; the newborn drinks and sleeps
/// until a tap turns it into an adult. Every step is saved as it happens.
class BaseBabyBehaviour : public Component, public ITouchable {
public:
    static void Describe(Type<BaseBabyBehaviour>& type);

    /// Before the first frame.
    void SetAnimalData(const AnimalData& data) { animalData = data; }
    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

    AnimalBabyState State() const { return state; }
    AnimalBabyStatus Status() const { return status; }
    void ChangeState(AnimalBabyState next);
    /// `Eat` is how a hungry newborn is given its bottle.
    void ChangeStatus(AnimalBabyStatus next);
    void NewbornCanGrow();
    void PlayStarEffect();

    AnimalData animalData;
    /// The egg's countdown.
    Ref<Timer> timer;

protected:
    virtual void InitAnimators() { animator = animationList->Init(); }
    /// `WeightedAnimList::RANDOM` picks by weight.
    virtual const RigAni& GetAnimation(BabyAnimation anim, int index) const = 0;
    /// Shows the cracks of the taps so far.
    virtual void ClickOnEgg();
    virtual void SetSkin(bool second);
    /// What the stage and the place are saved under.
    virtual std::string SavedName() const { return AnimalTypesText(animalData.type); }

    std::shared_ptr<RigEntry> Play(BabyAnimation anim, bool loop, int index = WeightedAnimList::RANDOM);
    void Queue(BabyAnimation anim, bool loop, float delay = 0);

    Ref<Rig> rig;
    Ref<AnimationListBase> animationList;
    std::shared_ptr<RigAnimationsController> animator;
    int tapToHatchCounter = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Takes up the stage that `animalData` names.
    void Init();
    void UpdateSavedData();
    void SetMindBubblePos();

    AnimalBabyState state = AnimalBabyState::CanInteract;
    AnimalBabyStatus status = AnimalBabyStatus::Idle;
    Ref<MindBubble> mindBubble;
    float scale = 0;

    // The egg (baby_egg.cpp)
    void InitEgg();
    void StartCountdown();
    void ResumeCountdown();
    void UpdateEgg();
    void TapEgg();
    void Hatch();

    int tapToHatchCount = 3;
    std::shared_ptr<Template> prefabFXEgg;
    Ref<Node> tapHint;
    float tapToHatchCooldown = 0;
    /// The count whose cracks are showing.
    int currentTap = 0;
    std::shared_ptr<RigEntry> eggJump;

    // The newborn (baby_newborn.cpp)
    void InitNewborn();
    void UpdateNewborn();
    void FinishEatState();
    void GrowUp();
    void BecomeAdult();
    void SpawnAdult();

    int feedToGrowCount = 2;
    float minSleepTime = 10;
    float maxSleepTime = 20;
    float affectionTime = 3;
    Ref<ParticleSystem> FXStarExplosion;
    AnimalBabyEatState eatState = AnimalBabyEatState::Hungry;
    float eatStateTimer = 0;
    float affectionTimer = 0;
    int feedToGrowCounter = 0;
};
