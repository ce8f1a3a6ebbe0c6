#pragma once

#include "creatures/toys/toy_anim_list.h"
#include "creatures/toys/toy_base.h"

class ParticleSystem;

/// An active is a whole wash, whose events turn the water and the shampoo on and off.
class BathtubAnimList : public ToyAnimList {};

/// Keeps its creature for the length of one wash.
class ToyBathtub : public ToyBase {
public:
    static void Describe(Type<ToyBathtub>& type);

private:
    void OnCreate() override;
    void EndEquip() override;
    void EndRemove() override;
    void BeginToyAnimation() override;
    void StopToyAnimation() override;
    void HandleEvent(const std::string& name);

    Ref<BathtubAnimList> animList;
    Ref<ParticleSystem> water;
    Ref<ParticleSystem> shampoo;
};
