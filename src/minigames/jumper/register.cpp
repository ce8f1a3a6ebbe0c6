/*
 * Registers the jumper's component types with the engine in a single call; a new component of this
 * minigame joins the same list.
 */
#include "minigames/jumper/register.h"

#include "minigames/jumper/background_chunk.h"
#include "minigames/jumper/jumper_camera.h"
#include "minigames/jumper/jumper_controller.h"
#include "minigames/jumper/jumper_effect.h"
#include "minigames/jumper/jumper_platform.h"

void RegisterJumper() {
    RegisterComponents<BackgroundChunk, JumperCamera, JumperCoinV2, JumperControllerV2, JumperEffectV2,
                       JumperPlatformV2>();
}
