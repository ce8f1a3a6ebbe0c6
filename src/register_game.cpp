#include "register_game.h"

#include "engine/register.h"

void RegisterGame() {
    RegisterEngine();
}
