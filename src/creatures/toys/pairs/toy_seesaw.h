#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class ToySeesawBase;

/// With a rider on each end it tilts to and fro, and throws whoever reaches the top. A tap makes the next throw a
/// somersault.
class ToySeesaw : public Component, public ITouchable {
public:
    static void Describe(Type<ToySeesaw>& type);

    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

    /// The end that is rising, or has been thrown: 1 is the right one.
    int side = 1;

private:
    enum class Phase { Resting, Tilting, Throwing };

    void OnStart() override;
    void OnFrame() override;

    bool IsFull() const;
    void Tilt(ToySeesawBase& rising);
    void Throw();
    void Fly(ToySeesawBase& thrown);

    /// Left, then right.
    std::vector<Ref<ToySeesawBase>> seats;
    Ref<Node> pivotTransform;
    /// What jiggles when it is tapped.
    Ref<Node> stand;
    float rotationLimit = 15;
    /// Degrees a second.
    float speedMultiplier = 2;
    float jumpHeight = 2;
    std::vector<float> trickRotations;

    Phase phase = Phase::Resting;
    float rot = 0;
    /// From 0 to 1 over a throw, which takes a second.
    float jumpTimer = 0;
    float trickRotation = 0;
    float queuedTrickRotation = 0;
};
