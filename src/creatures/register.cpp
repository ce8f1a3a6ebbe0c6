#include "creatures/register.h"

#include "creatures/animation/play_animations.h"
#include "creatures/care/register.h"
#include "creatures/toys/register.h"

void RegisterCreatures() {
    RegisterComponents<PlayAnimations>();
    RegisterCare();
    RegisterToys();
}
