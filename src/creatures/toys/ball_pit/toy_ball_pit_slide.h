#pragma once

#include "creatures/toys/ball_pit/wading_toy.h"
#include "creatures/toys/resting_pose.h"

/// A slide that ends in a small pool of balls. The toy's own position is the middle of the pool.
class ToyBallPitSlide : public WadingToy {
public:
    static void Describe(Type<ToyBallPitSlide>& type);

    void BeginRemove() override;

private:
    void OnStart() override;
    void BeginEquip() override;
    void EndEquip() override;
    void EquipedUpdate() override;

    void Slide();

    Ref<Node> poolSnapPos;
    /// The clip takes it down the slide, and the snap point with it.
    Ref<Node> toySnapPivot;
    /// Goes through the pool with the rider, and pushes the balls aside.
    Ref<Node> plough;
    float slideFor = 1;

    RestingPose topOfSlide;
    float slideTimer = 0;
    bool inBallPit = false;
};
