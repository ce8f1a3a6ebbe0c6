#pragma once

#include <functional>

#include "creatures/adult/animal_state.h"
#include "creatures/animation/rig_animations_controller.h"
#include "engine/scene/component.h"

class UnicornDancingAnimationList;

/// The light creature of the play prototypes: it wears a small kind's skin, idles, and jumps from spot to spot with a
/// squat before and after. A jump goes on only while its caller keeps calling `PerformJump`, frame by frame.
class JumpingUnicorn : public Component {
public:
    static void Describe(Type<JumpingUnicorn>& type);

    /// `skin` is a kind number; `animSpeed` speeds up both the animations and the jumps.
    void Init(int skin, float animSpeed);
    /// An animation of the request; `index` -1 picks one by weight.
    RigAni GetAnimation(Animations anim, int index = -1);
    /// One frame of a jump. `onFinish` is called once the landing squat is over.
    void PerformJump(Vec3 startPos, Vec3 targetPos, const std::function<void()>& onFinish = {});
    void SetupJump(Vec3 startPos);
    /// True on arrival.
    bool AnimateFromTo(Vec3 start, Vec3 end);

    RigAnimationsController& Controller() { return *animController; }
    Rig& Skeleton() { return *skeletonAnimation; }
    Vec3 StartingPos() const { return startingPos; }
    bool IsJumping() const { return jumpSetup; }

private:
    void Play(const RigAni& animation, bool loop, float timeScale);

    Ref<Rig> skeletonAnimation;
    Ref<UnicornDancingAnimationList> animList;

    std::shared_ptr<RigAnimationsController> animController;
    std::shared_ptr<RigEntry> trackEntry;
    Vec3 startingPos{0};
    float speed = 1;
    bool jumpSetup = false;
    float jumpTime = 0;
    JumpState jumpState = JumpState::Neutral;
    Vec3 jumpStartPos{0};
};
