/*
 * Makes the six component types of the mountain game known to the engine in a single call, so that
 * the caller needs none of their headers.
 */
#include "minigames/mountain/register.h"

#include "minigames/mountain/hill_bubble.h"
#include "minigames/mountain/hillside_dressing.h"
#include "minigames/mountain/mountain_backdrop.h"
#include "minigames/mountain/mountain_generator.h"
#include "minigames/mountain/player_controller.h"
#include "minigames/mountain/runner_look.h"

void RegisterMountainRunner() {
    RegisterComponents<MountainGenerator, HillsideDressing, HillBubble, MountainBackdrop, PlayerController,
                       RunnerLook>();
}
