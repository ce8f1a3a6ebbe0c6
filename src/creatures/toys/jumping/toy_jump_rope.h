#pragma once

#include "creatures/toys/toy_base.h"

class AudioClip;
class JumpRopeAnimList;

/// Has its creature hop on the spot a random number of times, with one turn of the rope to each hop.
class ToyJumpRope : public ToyBase {
public:
    static void Describe(Type<ToyJumpRope>& type);

private:
    void OnCreate() override;
    void EndEquip() override;
    void EquipedUpdate() override;
    void EndRemove() override;
    void BeginToyAnimation() override;
    void StopToyAnimation() override;

    void HandleEvent(const std::string& name);
    void QueueTurn();
    void SetRopeInFront(bool inFront);

    Ref<JumpRopeAnimList> animList;
    /// Draws the rope alone, so that it can pass in front of the creature and behind.
    Ref<Node> rope;
    /// Both are included.
    int minJumps = 1;
    int maxJumps = 1;
    std::shared_ptr<AudioClip> ropeUpSound;
    std::shared_ptr<AudioClip> ropeDownSound;

    /// Hops still to go.
    int jumpCount = 0;
};
