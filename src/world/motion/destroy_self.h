#pragma once

#include "engine/core/frame.h"
#include "engine/scene/component.h"

/// Destroys its node after it has run for `timer` seconds.
class DestroySelf : public Component {
public:
    static void Describe(Type<DestroySelf>& type) { type.Field("timer", &DestroySelf::timer); }

    float timer = 1;

private:
    void OnFrame() override {
        timer -= frame::Delta();
        if (timer <= 0) Owner().Destroy();
    }
};
