/*
 * Registers the dance prototype's six component types with the engine in a single call.
 * DancingLevelData is not among them, because it is plain data held by components.
 */
#include "minigames/prototypes/dancing/register.h"

#include "minigames/prototypes/dancing/dance_game_manager.h"
#include "minigames/prototypes/dancing/dancing_input_manager.h"
#include "minigames/prototypes/dancing/dancing_level_display.h"
#include "minigames/prototypes/dancing/persistant_data_load.h"
#include "minigames/prototypes/dancing/touchable_dance_arrow.h"

void RegisterDancePrototype() {
    RegisterComponents<DanceGameManager, TouchableDanceArrow, DancingInputManager, DancingLevelDisplay,
                       DancingLevelDisplayItem, PersistantDataLoad>();
}
