#pragma once

#include "engine/scene/component.h"

class ClipAnimator;
struct Clip;

enum class HintType { HintTapEgg, HintTapGift, HintOther };
enum class HintState { Disable, Enable, Destroy };

/// A hand that now and then shows the child where to tap. It points at its node's parent.
class Hint : public Component {
public:
    static void Describe(Type<Hint>& described);

    /// The first showing comes as soon as the wait is over. An interval or a wait of 0 keeps the hint's own.
    void Init(HintType newType, float interval, float wait);
    void Enable();
    void Disable() { state = HintState::Disable; }
    void ResetWaitTimer() { waitTimer = 0; }
    void ResetRepeatTimer();
    void DestroyHint();

    HintType type = HintType::HintOther;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<ClipAnimator> animator;
    std::shared_ptr<Clip> animationClip;
    HintState state = HintState::Enable;
    /// Seconds before it starts counting, and between showings.
    float waitTime = 5;
    float repeatInterval = 10;

    float finalRepeatInterval = 10;
    float repeatIntervalTimer = 0;
    float waitTimer = 0;
};
