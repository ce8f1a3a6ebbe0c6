#include "minigames/register.h"

#include "minigames/basketball/register.h"
#include "minigames/coloring/register.h"
#include "minigames/frame/register.h"

void RegisterMinigames() {
    RegisterMinigameFrame();
    RegisterBasketball();
    RegisterColoring();
}
