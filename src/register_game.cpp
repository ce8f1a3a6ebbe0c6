#include "register_game.h"

#include "creatures/register.h"
#include "engine/register.h"
#include "foundation/register.h"
#include "host/register.h"
#include "minigames/register.h"
#include "panels/register.h"
#include "promotion/register.h"
#include "resources/register.h"
#include "shell/register.h"
#include "world/register.h"

void RegisterGame() {
    RegisterEngine();
    RegisterFoundation();
    RegisterResources();
    RegisterHost();
    RegisterShell();
    RegisterPromotion();
    RegisterPanels();
    RegisterWorld();
    RegisterCreatures();
    RegisterMinigames();
}
