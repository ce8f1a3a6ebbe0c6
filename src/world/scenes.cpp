/*
 * Passes the enum value on as the build index, so `Game` loads scene 1.
 */
#include "world/scenes.h"

#include "engine/scene/scenes.h"

void LoadScene(Scenes scene) {
    scenes::Load(static_cast<int>(scene));
}
