/*
 * Registers the mini-games' shared components with the engine, in one call.
 */
#include "minigames/frame/register.h"

#include "minigames/frame/arcade_game.h"
#include "minigames/frame/mini_game.h"
#include "minigames/frame/result_panel.h"

void RegisterMinigameFrame() {
    RegisterComponents<ArcadeGame, MiniGame, ResultPanel>();
}
