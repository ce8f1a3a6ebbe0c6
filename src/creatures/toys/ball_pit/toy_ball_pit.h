#pragma once

#include "creatures/toys/ball_pit/wading_toy.h"

class TurbulenceArea;

/// A pit of balls under a dome, which blows them about for as long as it has a rider.
class ToyBallPit : public WadingToy {
public:
    static void Describe(Type<ToyBallPit>& type);

    void BeginRemove() override;

private:
    void OnStart() override;
    void BeginEquip() override;
    void JumpEnded() override { KickBalls(); }
    void EndEquip() override;
    void EquipedUpdate() override;
    void Landed() override { KickBalls(); }
    void EndRemove() override;

    Routine Uncover();
    /// Those within that distance of the rider, to either side, are hidden.
    void ShowShadowsBeyond(float distance);

    Ref<TurbulenceArea> tubulence;
    /// Hides the balls while they first settle.
    Ref<Node> ballCover;
    float coverTime = 1;
    float animalPosOffsetToDisableBallShadows = 0;
    /// Where every rider lands when it leaves.
    Ref<Node> jumpTargetPos;

    Ref<AudioSource> blower;
};
