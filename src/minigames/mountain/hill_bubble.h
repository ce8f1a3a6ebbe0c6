#pragma once

#include "engine/physics/2d/collider_2d.h"

struct Template;

/// A bubble floating over the mountain runner's hillside, which bursts with a pop when the runner passes through it.
class HillBubble : public Component, public ITriggerListener2D {
public:
    static void Describe(Type<HillBubble>& type);

    void Burst();

private:
    void OnTriggerBegin2D(Collider2D& other) override;

    std::shared_ptr<Template> burstEffect;
    bool burst = false;
};
