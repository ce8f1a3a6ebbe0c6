#pragma once

#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

class Rig;

/// The lively button that offers coins for a video. It keeps count of the day's videos that pay double.
class VideoBox : public Component {
public:
    static constexpr int DOUBLE_REWARD_TIMES = 3;

    static void Describe(Type<VideoBox>& type);

    static bool IsDoubleReward();
    /// Counts a video that has paid out.
    static void AddDoubleRewardTimes();

    void SetActiveRetTip(bool active);
    void PlayAniIdleAndSpecial();
    void PlayAniClicked();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void PulseTip();

    /// The "double" badge.
    Ref<Node> tip;
    /// What a tap opens, outside the room; in the room, its coins popup.
    ActionList onClick;
    Ref<Rig> skeleton;
    int idlePlayCount = 3;
    int idlesPlayed = 0;
    bool isClicked = false;
};
