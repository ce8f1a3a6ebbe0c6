#pragma once

#include "creatures/toys/toy_base.h"

class AudioClip;

/// Rocks its creature through a random number of swings. It cheers at the front, and the swing creaks at the back.
class ToySwing : public ToyBase {
public:
    static void Describe(Type<ToySwing>& type);

    void BeginRemove() override;

private:
    void BeginEquip() override;
    void EndEquip() override;
    void EquipedUpdate() override;
    void Swing();
    void Cheer();

    Ref<Node> swingPivot;
    float maxAngles = 30;
    /// Seconds from the middle to either end.
    float timeToReachPeak = 1;
    /// `maxTimes` itself is never drawn.
    int minTimes = 1;
    int maxTimes = 2;
    std::vector<std::shared_ptr<AudioClip>> swingSounds;

    /// The swing's phase, and the one at which the stay ends, in radians.
    float timer = 0;
    float swingTime = 0;
    /// It has been at the front, and not yet at the back.
    bool reachedPeek = false;
};
