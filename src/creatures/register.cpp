#include "creatures/register.h"

#include "creatures/animation/play_animations.h"

void RegisterCreatures() {
    RegisterComponents<PlayAnimations>();
}
