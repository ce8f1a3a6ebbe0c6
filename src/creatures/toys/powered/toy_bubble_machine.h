#pragma once

#include "creatures/toys/resting_pose.h"
#include "creatures/toys/toy_anim_list.h"
#include "creatures/toys/toy_base.h"
#include "engine/core/curve.h"

struct Template;

/// An active blows one bubble, and its event "bubbleUp" lets that go.
class BubbleMachineAnimList : public ToyAnimList {};

/// Blows a bubble round its creature and floats it away, until the bubble bursts by itself or under the player's taps.
class ToyBubbleMachine : public ToyBase {
public:
    static void Describe(Type<ToyBubbleMachine>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    /// Only a burst lets the creature out.
    void BeginRemove() override {}

private:
    void OnCreate() override;
    void BeginEquip() override;
    void EndEquip() override;
    void EquipedUpdate() override;
    void EndRemove() override;
    void BeginToyAnimation() override;
    void StopToyAnimation() override;

    void BlowBubble();
    void TakeOff();
    void FloatAway(float progress);
    void PopBubble();

    Ref<BubbleMachineAnimList> animList;
    std::shared_ptr<Template> bubbleObject;
    std::shared_ptr<Template> bubbleEffect;
    float flyingTime = 1;
    /// Heights over the course of a flight, as shares of `height`.
    std::vector<Curve> flyingCurves;
    /// How far a flight goes: up, to one side, and in depth.
    float height = 0;
    float length = 0;
    float zPos = 0;
    int popCount = 1;

    RestingPose pad;
    Ref<Node> bubble;
    int popCounter = 0;
    // The flight.
    bool bubbleIsReady = false;
    Vec3 snapPositionStart{0};
    float flyingTimer = 0;
    int selectedCurve = 0;
    int dir = 1;
    Ref<AudioSource> riseSound;
};
