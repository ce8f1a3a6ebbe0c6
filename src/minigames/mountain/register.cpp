#include "minigames/mountain/register.h"

#include "minigames/mountain/mountain_generator.h"
#include "minigames/mountain/player_controller.h"

void RegisterMountainRunner() {
    RegisterComponents<MountainGenerator, PlayerController>();
}
