/*
 * Holds the toy box's two looks, one at rest and one for a drag or a ride.
 */
#pragma once

#include "creatures/animation/animation_list_base.h"

class AnimationListToyBox : public AnimationListBase {
public:
    static void Describe(Type<AnimationListToyBox>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    RigAni Idle;
    RigAni OnAnimal;

private:
    RigAnimationRef IdleRef;
    RigAnimationRef OnAnimalRef;
};
