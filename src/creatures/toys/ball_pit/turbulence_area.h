#pragma once

#include "engine/physics/3d/collider.h"
#include "engine/scene/component.h"

/// Gusts that keep the balls in its trigger dancing.
class TurbulenceArea : public Component, public ITriggerListener {
public:
    static void Describe(Type<TurbulenceArea>& type);

    /// On the ball of that number, just now.
    Vec3 CalculateForce(int index) const;
    void OnTriggerStay(Collider& other) override;

    bool isActive = false;

private:
    Vec2 force{0};
    float minYForce = 0;
    /// The noise, from 0 to 1, at which a gust blows neither left nor right, and at which its lift is all of `force`.
    float xForceCof = 0.5f;
    float yForceCof = 0.5f;
};
