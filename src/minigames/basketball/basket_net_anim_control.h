#pragma once

#include "engine/scene/component.h"

/// Sways the net under the rim, a few degrees to and fro, never quite the same.
class BasketNetAnimControl : public Component {
public:
    static void Describe(Type<BasketNetAnimControl>& type);

    /// Swings the net away from a push in that direction.
    void Direction(Vec2 push);

private:
    void OnStart() override;
    void OnFrame() override;

    float rotation = 5;
    float finalRotation = 5;
    float smoothTime = 0.2f;
    float timer = 0;
    float smoothAngleVelocity = 0;
    /// The angle that the net swings toward.
    float targetAngle = 0;
};
