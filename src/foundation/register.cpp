#include "foundation/register.h"

#include "foundation/input/runtime_debug.h"

void RegisterFoundation() {
    RegisterComponents<RuntimeDebug>();
}
