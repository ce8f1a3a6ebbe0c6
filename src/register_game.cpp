#include "register_game.h"

#include "creatures/register.h"
#include "engine/register.h"
#include "foundation/register.h"
#include "shell/register.h"
#include "world/register.h"

void RegisterGame() {
    RegisterEngine();
    RegisterFoundation();
    RegisterShell();
    RegisterWorld();
    RegisterCreatures();
}
