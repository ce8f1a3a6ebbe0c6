#pragma once

#include "creatures/animation/animation_list_base.h"

/// The animations of a creature curled up as a ball. Track 0 moves it, track 1 is its face.
class BasketballAnimalAnimationList : public AnimationListBase {
public:
    static void Describe(Type<BasketballAnimalAnimationList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;
    bool IsInitialized() const { return isInitialized; }

    RigAni Idle, RideLeft, RideRight, InTheAir, Squat, WalkLeft, WalkRight, Nod, RunRight;
    RigAni Happy, Surprise, Sad, Neutral;
    /// What it may show when it has scored.
    std::vector<RigAni> emotionAni;

private:
    void OnStart() override { isReady = true; }

    RigAnimationRef IdleRef, IdleLeftRef, IdleRightRef, InAirRef, SquatRef, WalkLeftRef, WalkRightRef, HappyRef,
        SurpriseRef, SadRef, NeutralRef, NodRef, HeadShakeRef, RunRightRef;
    bool isReady = false;
    bool isInitialized = false;
};
