/*
 * Registers Component and VideoPlayer directly, then calls each subsystem's own register function
 * in turn, so a subsystem's components become known only if its call is in this list.
 */
#include "engine/register.h"

#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_loop.h"
#include "engine/render/render.h"
#include "engine/rig/register.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"

void RegisterEngine() {
    RegisterComponents<Component, VideoPlayer>();
    RegisterAudio();
    RegisterRender();
    RegisterUi();
    RegisterRig();
    RegisterParticles();
    RegisterPhysics();
    RegisterTween();
}
