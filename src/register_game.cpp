#include "register_game.h"

#include "creatures/register.h"
#include "engine/register.h"
#include "foundation/register.h"
#include "shell/register.h"
#include "world/audio/register.h"

void RegisterGame() {
    RegisterEngine();
    RegisterFoundation();
    RegisterShell();
    RegisterWorldAudio();
    RegisterCreatures();
}
