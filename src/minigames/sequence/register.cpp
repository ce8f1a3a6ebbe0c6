/*
 * Registers the sequence game's controller, button and game-over components together.
 */
#include "minigames/sequence/register.h"

#include "minigames/sequence/sequence_button.h"
#include "minigames/sequence/sequence_controller.h"
#include "minigames/sequence/sequence_game_over.h"

void RegisterSequenceGame() {
    RegisterComponents<SequenceController, SequenceButton, SequenceGameOver>();
}
