#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class FlyingGameManager;
class TemporaryEffect;

/// A power-up of the flying prototype: it bobs as it scrolls in, and does its work when the creature touches it.
class BasePowerUp : public Component {
public:
    static void Describe(Type<BasePowerUp>& type);

    /// Called just before the power-up is taken away, so whatever lasts must not refer to it.
    virtual void ApplyPowerUp() {}

protected:
    virtual void MovementUpdate();
    /// A timed effect shown at `at` under the game, lasting `powerUpDuration`.
    TemporaryEffect& StartEffect(Vec3 at);

    float powerUpDuration = 5;

private:
    void OnFrame() override { MovementUpdate(); }

    Curve movementCurve;
    float movementSpeed = 1;
    float curveMultiplier = 1;
    float timer = 0;
};
