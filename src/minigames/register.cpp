#include "minigames/register.h"

#include "minigames/frame/register.h"

void RegisterMinigames() {
    RegisterMinigameFrame();
}
