#include "register_game.h"

#include "creatures/register.h"
#include "engine/register.h"
#include "foundation/register.h"
#include "shell/register.h"
#include "world/audio/register.h"
#include "world/coins/register.h"
#include "world/motion/register.h"
#include "world/popups/register.h"
#include "world/widgets/register.h"

void RegisterGame() {
    RegisterEngine();
    RegisterFoundation();
    RegisterShell();
    RegisterWorldAudio();
    RegisterWorldCoins();
    RegisterWorldMotion();
    RegisterWorldPopups();
    RegisterWorldWidgets();
    RegisterCreatures();
}
