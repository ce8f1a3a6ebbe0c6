#pragma once

#include "engine/scene/component.h"

class ClipAnimator;
class RigidBody2D;

/// One platform of the jumper's tower. What kind it is lies in its template: a plain one, one that crumbles piece by
/// piece while the creature stands on it, or a fake one that gives way at once.
class JumperPlatformV2 : public Component {
public:
    static void Describe(Type<JumperPlatformV2>& type);

    /// Sends a piece falling and spinning.
    void BreakPart(int index);
    void Break() { broken = true; }
    /// The creature has landed on it.
    void TakeAnimal();

    /// On the path that always goes on.
    bool isCorrectPath = false;
    bool isTrampoline = false;
    /// Never a place to put a creature back on.
    bool isBroken = false;
    /// Gives way when landed on.
    bool isFake = false;
    /// Crumbles while the creature stands on it.
    bool isCollapsing = false;
    /// Seconds left while the creature stands on it.
    float collapseTime = 2;
    bool broken = false;
    /// The creature stands on it.
    bool hasAnimal = false;
    /// What stands on it, as a child: it goes with the platform.
    Ref<Node> gift;
    Ref<Node> coin;

private:
    void OnStart() override;
    void OnFrame() override;

    /// Plays its first clip when the creature lands; none for a platform that does not give.
    Ref<ClipAnimator> bounce;
    std::vector<Ref<RigidBody2D>> brokenParts;
    std::vector<bool> isPartBroken;
    float collapseTimeStart = 0;
    float breakTorque = 10;
    float breakImpulse = 1;
};
