/*
 * Bobs a power-up up and down by a looped curve, and creates the timed effects that derived kinds
 * start when collected.
 */
#include "minigames/prototypes/flying/power_ups/base_power_up.h"

#include "engine/core/frame.h"
#include "engine/scene/template.h"
#include "minigames/prototypes/flying/flying_game_manager.h"
#include "minigames/prototypes/flying/temporary_effect.h"
#include "minigames/prototypes/looped_curve.h"

void BasePowerUp::Describe(Type<BasePowerUp>& type) {
    type.Field("movementCurve", &BasePowerUp::movementCurve)
        .Field("movementSpeed", &BasePowerUp::movementSpeed)
        .Field("curveMultiplier", &BasePowerUp::curveMultiplier)
        .Field("powerUpDuration", &BasePowerUp::powerUpDuration);
}

void BasePowerUp::MovementUpdate() {
    timer += frame::Delta() * movementSpeed;
    Vec3 at = Owner().LocalPosition();
    // Adds to the current height instead of setting it, so a curve staying above 0.5 would drift
    // upwards.
    at.y += curveMultiplier * frame::Delta() * (LoopedCurve(movementCurve, timer) - 0.5f) * 2;
    Owner().SetLocalPosition(at);
}

// The effect hangs under the game's node, not under this power-up, so it outlives the power-up's
// removal. The caller still has to `Init` it.
TemporaryEffect& BasePowerUp::StartEffect(Vec3 at) {
    FlyingGameManager& game = *FlyingGameManager::instance;
    Node& effect = Instantiate(game.temporaryPowerUp, &game.Owner());
    effect.SetLocalPosition(at);
    return effect.Require<TemporaryEffect>();
}
