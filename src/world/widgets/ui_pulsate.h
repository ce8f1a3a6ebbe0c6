/*
 * Sets the node's scale each frame from a sine of the running time, so nodes with equal
 * frequencies move in step.
 */
#pragma once

#include "engine/core/frame.h"
#include "engine/scene/component.h"

/// Makes its node breathe.
class UIPulsate : public Component {
public:
    static void Describe(Type<UIPulsate>& type) {
        type.Field("frequency", &UIPulsate::frequency).Field("amplitude", &UIPulsate::amplitude);
    }

private:
    void OnFrame() override {
        // Swings around 1 and replaces the node's own scale: an amplitude of 0.1 gives 0.9 to 1.1.
        Owner().SetLocalScale(1 + amplitude * static_cast<float>(std::sin(frequency * frame::Time())));
    }

    /// In radians a second.
    float frequency = 0;
    float amplitude = 0;
};
