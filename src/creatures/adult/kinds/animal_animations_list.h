/*
 * Holds one handle per animation and pools of handles that fit the same occasion, so that a caller
 * can either name an animation or draw one with GetRandom.
 */
#pragma once

#include "creatures/animation/animation_list_base.h"

/// A list for a creature whose rig has exactly one animation for each purpose. Content names each as `<handle>Ref`.
class AnimalAnimationsList : public AnimationListBase {
public:
    static void Describe(Type<AnimalAnimationsList>& type);

    std::shared_ptr<RigAnimationsController> Init() override;
    static const RigAni& GetRandom(const std::vector<RigAni>& list);

    // The three groups of handles follow the tracks that Describe assigns: body here, then face,
    // then eating.
    RigAni FawnDirectional, HeadShake, HeadShakeDirectional, Idle, IdleDirectional, InTheAir, Lay, LookAround, Nod,
        NodDirectional, Squat, Walk, walkDirectional, Wave, WaveDirectional, GalopRun, Airplane, Slide,
        SwingDirectional, TunnelWalk, TunnelJump, WalkDizzyDirectional, Sing;
    RigAni Chew, EyesClose, Happy, InLove, Neutral, Sad, Surprise, Talk, TongueOut, TongueEyes;
    RigAni Eat, EatEnd, EatStart, EatStartSide;

    // The pools are empty until Init fills them from the handles above.
    std::vector<RigAni> actionClickEmotions;
    std::vector<RigAni> actionOnCollisionEmotions;
    std::vector<RigAni> actionCommunicationEmotions;
    std::vector<RigAni> walkDirectionalRandom;
    std::vector<RigAni> directionAnim;
    std::vector<RigAni> directionResponse;
};
