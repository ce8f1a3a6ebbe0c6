#pragma once

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/adult/kinds/unicorn_anim_list.h"

enum class DanceFormation { Diamond, Line, Diagonal, Arrow };

/// An adult of a small or a tall kind. Four that are rested and stand close together hop to the front of the room,
/// dance in formation and hop back (unicorn_dance.cpp).
class UnicornBehaviour : public BaseAnimalBehaviour {
public:
    static constexpr int DANCERS = 4;

    static void Describe(Type<UnicornBehaviour>& type);

    std::shared_ptr<RigEntry> PlayAnimation(Animations anim, bool loop, Direction dir = Direction::Neutral,
                                            bool sequence = false, bool isInToy = false) override;

    /// A dancer's place on the floor. `flip`, 1 or -1, swaps front and back.
    Vec3 DancingPosition(int index, Vec3 dancingCenter, DanceFormation formation, int flip) const;

    void DancingStateStart() override;
    void DancingStateUpdate() override;

protected:
    /// The animation that answers a request.
    const RigAni& Pick(Animations anim, bool loop, bool isInToy) const;
    std::shared_ptr<RigEntry> Start(const RigAni& animation, bool loop, Direction dir, bool sequence);

private:
    void OnCreate() override;
    std::string SavedName(UnicornTypes kind) const override { return NameOf(kind); }
    std::string ChooseSkin(bool second) override;
    void PlayDraggingAnimations() override;
    void PlayEatingAnimations() override;
    void ExtraActionsUpdate() override;

    bool IsReadyToDance() const;
    void GatherDancers();
    void StartDance(const std::array<UnicornBehaviour*, DANCERS>& dancers) const;
    void SetupDance(Vec3 target);
    void FinishDanceJump();

    Ref<UnicornAnimList> unicornAnimList;
    /// How near the other three must be.
    float danceRadius = 3;
    /// The spacing of a formation.
    float dancingDistance = 1.5f;
    float danceCooldownTime = 120;

    /// Until it is ready to dance.
    float danceTimer = 0;
    /// From the first step of the dance until it is back in its place.
    bool isDancing = false;
    Vec3 dancingTarget{0};
    Vec3 dancingStartPos{0};
};
