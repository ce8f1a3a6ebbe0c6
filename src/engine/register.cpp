#include "engine/register.h"

#include "engine/render/render.h"
#include "engine/scene/component.h"

void RegisterEngine() {
    RegisterComponents<Component>();
    RegisterRender();
}
