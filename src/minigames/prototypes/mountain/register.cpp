/*
 * Passes the mountain prototype's generator and player controller to component registration in one
 * call.
 */
#include "minigames/prototypes/mountain/register.h"

#include "minigames/prototypes/mountain/mountain_generator.h"
#include "minigames/prototypes/mountain/player_controller.h"

void RegisterMountainPrototype() {
    RegisterComponents<MountainGenerator, PlayerController>();
}
