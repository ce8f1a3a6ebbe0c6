#pragma once

#include "creatures/toys/resting_pose.h"
#include "creatures/toys/toy_base.h"

/// A skateboard that a clip rolls about, with the snap point on it.
class ToySkate : public ToyBase {
public:
    static void Describe(Type<ToySkate>& type);

    void BeginRemove() override;

private:
    void OnCreate() override;
    void EndEquip() override;
    void BeginToyAnimation() override;
    void StopToyAnimation() override;
    void BeginAnimalAnimation();

    Ref<Node> skateboard;
    RestingPose parked;
};
