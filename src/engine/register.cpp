#include "engine/register.h"

#include "engine/audio/audio.h"
#include "engine/render/render.h"
#include "engine/rig/register.h"
#include "engine/scene/component.h"

void RegisterEngine() {
    RegisterComponents<Component>();
    RegisterAudio();
    RegisterRender();
    RegisterRig();
}
