/*
 * Registers the games list's manager and entries as components.
 */
#include "world/games/register.h"

#include "world/games/game_list_game.h"
#include "world/games/games_manager.h"

void RegisterWorldGames() {
    RegisterComponents<GameListGame, GamesManager>();
}
