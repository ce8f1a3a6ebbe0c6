/*
 * Registers the flying prototype's components in a single call; a new component of the prototype
 * is added to this list.
 */
#include "minigames/prototypes/flying/register.h"

#include "minigames/prototypes/flying/flying_game_input_manager.h"
#include "minigames/prototypes/flying/flying_game_manager.h"
#include "minigames/prototypes/flying/flying_unicorn_controller.h"
#include "minigames/prototypes/flying/following_shadow.h"
#include "minigames/prototypes/flying/obstacle_initialization.h"
#include "minigames/prototypes/flying/power_ups/coin_atractor.h"
#include "minigames/prototypes/flying/power_ups/destruction_laser.h"
#include "minigames/prototypes/flying/power_ups/power_ups.h"
#include "minigames/prototypes/flying/scroll_across_script.h"
#include "minigames/prototypes/flying/temporary_effect.h"

void RegisterFlyingPrototype() {
    // Bases are listed along with the kinds derived from them, and ahead of them. `PowerUp` has a
    // `Describe` as well but is a plain struct, not a component, so it does not appear here.
    RegisterComponents<FlyingGameManager, FlyingGameInputManager, FlyingUnicornController, FollowingShadow,
                       ScrollAcrossScript, ObstacleInitialization, RotatingObstacleInitialization, SlidingObstacle,
                       TemporaryEffect, BasePowerUp, LifePowerUp, DiamondPowerUp, CrownPowerUp, LaserPowerUp,
                       StarPowerUp, CoinAtractor, LineRendererController, DestructionLaser>();
}
