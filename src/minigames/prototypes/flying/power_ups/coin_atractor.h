#pragma once

#include "engine/physics/2d/collider_2d.h"

/// A trigger round the flying creature that pulls the coins and power-ups inside it closer, harder as they near.
class CoinAtractor : public Component, public ITriggerListener2D {
public:
    static void Describe(Type<CoinAtractor>& type);

private:
    void OnTriggerBegin2D(Collider2D& other) override;
    void OnTriggerEnd2D(Collider2D& other) override;
    void OnLateFrame() override;

    float force = 1;
    float gravityForce = 1;
    std::vector<Ref<Node>> closeObjects;
};
