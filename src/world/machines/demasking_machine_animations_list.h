/*
 * Pairs each serialized animation reference with the handle that gets played; the handles are
 * filled from the references only when Init() runs.
 */
#pragma once

#include "creatures/animation/animation_list_base.h"

/// The demasking machine's animations.
class DemaskingMachineAnimationsList : public AnimationListBase {
public:
    static void Describe(Type<DemaskingMachineAnimationsList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    RigAni Idle;
    RigAni Active;
    RigAni Tickled;

private:
    RigAnimationRef IdleRef;
    RigAnimationRef ActiveRef;
    RigAnimationRef TickledRef;
};
