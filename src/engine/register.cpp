#include "engine/register.h"

#include "engine/scene/component.h"

void RegisterEngine() {
    RegisterComponents<Component>();
}
