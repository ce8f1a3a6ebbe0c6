#pragma once

#include "engine/physics/3d/collider.h"

class BedBehaviour;
class ToyBase;

/// Tells a cannon, a toy or a bed of the solid things that enter the trigger on this node.
class CollisionDetector : public Component, public ITriggerListener {
public:
    static void Describe(Type<CollisionDetector>& type);

private:
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    Ref<ToyBase> toy;
    Ref<BedBehaviour> bed;
    /// The node of a trigger listener, which hears `OnTriggerBegin` in every step of an overlap.
    Ref<Node> basketballCannon;
};
