/*
 * Switches an entry of the games list between its playable and its locked look, and answers taps
 * on a locked one. Show sets every group in one go, so Enable and Disable can be called in any
 * order and leave nothing behind from the earlier look.
 */
#include "world/games/game_list_game.h"

#include "engine/ui/canvas_group.h"
#include "world/audio/sound_controller.h"
#include "world/motion/lerp_color.h"
#include "world/motion/lerp_scale.h"

void GameListGame::Describe(Type<GameListGame>& type) {
    type.Field("animal", &GameListGame::animal)
        .Field("animalEgg", &GameListGame::animalEgg)
        .Field("play", &GameListGame::play)
        .Field("background", &GameListGame::background)
        .Field("inactiveClickHandler", &GameListGame::inactiveClickHandler)
        .Field("inactiveScaleFeedback", &GameListGame::inactiveScaleFeedback)
        .Field("inactiveColorFeedback", &GameListGame::inactiveColorFeedback)
        .Watch("playable", [](const GameListGame& entry) { return entry.play->interactable; })
        .Action("OnClickInactive", &GameListGame::OnClickInactive);
}

void GameListGame::Show(bool playable, bool showEgg) {
    animal->interactable = play->interactable = background->interactable = playable;
    animal->Owner().SetActive(playable);
    // The egg is only a picture: it takes no input even while it is shown.
    animalEgg->interactable = false;
    animalEgg->Owner().SetActive(showEgg);
    // The cover is on exactly when the entry cannot be played, so a tap reaches either the game or
    // OnClickInactive, not both.
    inactiveClickHandler->interactable = !playable;
    inactiveClickHandler->Owner().SetActive(!playable);
}

void GameListGame::OnClickInactive() {
    // Both feedbacks are optional, while the sound plays either way.
    if (inactiveScaleFeedback) inactiveScaleFeedback->StartLerp();
    if (inactiveColorFeedback) inactiveColorFeedback->StartLerp();
    SoundController::instance->PlaySound(Sounds::NotEnough);
}
