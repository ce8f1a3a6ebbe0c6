#pragma once

#include "creatures/animation/rig_animations_controller.h"

struct PlayableAnimation {
    static void Describe(Type<PlayableAnimation>& type);

    RigAnimationRef asset;
    AnimationTrack track = AnimationTrack::Body;
    bool loop = false;
    Direction dir = Direction::Neutral;
    RigAni anim;
};

/// Has a figure on a canvas play a fixed set of animations from its start.
class PlayAnimations : public Component {
public:
    static void Describe(Type<PlayAnimations>& type);

    void Init();
    void PlayAllAnims();

private:
    void OnStart() override;

    Ref<Rig> skeleton;
    std::vector<PlayableAnimation> playableAnims;
    std::optional<RigGraphicAnimationsController> actions;
};
