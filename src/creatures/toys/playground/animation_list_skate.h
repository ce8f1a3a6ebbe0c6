#pragma once

#include "creatures/animation/animation_list_base.h"

/// For a skateboard that is a rig. The room's own is moved by a clip.
class AnimationListSkate : public AnimationListBase {
public:
    static void Describe(Type<AnimationListSkate>& type);

    std::shared_ptr<RigAnimationsController> Init() override;

    RigAni Idle;
    RigAni RideLeft;
    RigAni RideRight;

private:
    RigAnimationRef IdleRef;
    RigAnimationRef RideLeftRef;
    RigAnimationRef RideRightRef;
};
