#pragma once

#include "creatures/toys/resting_pose.h"
#include "creatures/toys/toy_base.h"

/// A clip carries the creature down, and it walks on from the bottom without jumping back.
class ToySlide : public ToyBase {
public:
    static void Describe(Type<ToySlide>& type);

    void BeginRemove() override;

private:
    void OnCreate() override;
    void BeginEquip() override;
    void EndEquip() override;
    void EquipedUpdate() override;

    /// What the clip moves; the snap point is on or below it.
    Ref<Node> toySnapPivot;
    float slideFor = 1;
    RestingPose top;
};
