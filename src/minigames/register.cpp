/*
 * Gathers the registration functions of the minigame frame, the games and the prototypes behind
 * one call. Another minigame needs both its include and its call here.
 */
#include "minigames/register.h"

#include "minigames/basketball/register.h"
#include "minigames/coloring/register.h"
#include "minigames/frame/register.h"
#include "minigames/jumper/register.h"
#include "minigames/mountain/register.h"
#include "minigames/postcard/register.h"
#include "minigames/prototypes/register.h"
#include "minigames/sequence/register.h"

void RegisterMinigames() {
    RegisterMinigameFrame();
    RegisterBasketball();
    RegisterColoring();
    RegisterJumper();
    RegisterMountainRunner();
    RegisterPostcard();
    RegisterSequenceGame();
    RegisterPrototypes();
}
