#pragma once

#include "creatures/toys/toy_base.h"

class AnimationListTreadmill;
class ParticleSystem;

/// Runs faster with each tap, smokes at its top speed, and at the tap after that flings its creature off.
/// It starts by itself under a creature that was dropped on it; one that walked on waits for the first tap.
class ToyTreadmill : public ToyBase {
public:
    static void Describe(Type<ToyTreadmill>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    /// Does nothing until the stay has run out, so a swipe cannot take a creature off.
    void BeginRemove() override;

private:
    void OnCreate() override;
    void BeginEquip() override;
    void EndEquip() override;
    void EquipedUpdate() override;
    void BeginToyAnimation() override;
    void StopToyAnimation() override;

    void IncreaseSpeed();
    void RemoveWithForce();

    Ref<AnimationListTreadmill> animList;
    Ref<ParticleSystem> smoke;

    /// The speed, from 1; 0 while it is off.
    int clickCounter = 0;
    bool canRemove = false;
    Ref<AudioSource> preLoop;
    Ref<AudioSource> treadmillIdle;
};
