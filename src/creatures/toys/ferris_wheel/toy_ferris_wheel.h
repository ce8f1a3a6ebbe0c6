#pragma once

#include "creatures/animation/rig_animations_controller.h"
#include "world/touch/quov_touch.h"

class AudioSource;
class FerrisWheelAnimList;
class FerrisWheelSeatBase;

/// Turns to its own tune from when every gondola is taken until the first rider leaves.
class ToyFerrisWheel : public Component, public ITouchable {
public:
    static void Describe(Type<ToyFerrisWheel>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;
    void SeatEquipped();
    void SeatUnequipped();

private:
    void OnCreate() override;
    void OnDisable() override { StopTune(); }

    bool IsFull() const;
    void ResetEquippedTimers();
    void QueueUpOneMoreRound();
    void StopSpinning();
    void StopTune();

    Ref<FerrisWheelAnimList> animList;
    std::vector<Ref<FerrisWheelSeatBase>> seats;
    /// What jiggles when it is tapped.
    Ref<Node> hub;

    std::shared_ptr<RigAnimationsController> animController;
    Ref<AudioSource> audioSource;
    bool isPlaying = false;
    /// Never cleared: there is one extra turn to each visit to the room.
    bool isQueued = false;
};
