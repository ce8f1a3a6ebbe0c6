/*
 * Hands the rig's four component types to RegisterComponents in a single call.
 */
#include "engine/rig/register.h"

#include "engine/rig/bone_follower.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_graphic.h"
#include "engine/rig/rig_renderer.h"

void RegisterRig() {
    RegisterComponents<Rig, RigRenderer, RigGraphic, BoneFollower>();
}
