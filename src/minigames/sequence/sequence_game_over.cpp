/*
 * Feeds the base result panel from the running sequence game, which both methods reach through the
 * controller's static instance, so that instance must be set before either is called.
 */
#include "minigames/sequence/sequence_game_over.h"

#include "minigames/sequence/sequence_controller.h"
#include "world/save/keys.h"

void SequenceGameOver::Describe(Type<SequenceGameOver>& type) {
    type.Base<ResultPanel>();
}

MiniGame& SequenceGameOver::Game() const {
    return *SequenceController::instance;
}

ResultPanel::Result SequenceGameOver::GameResult() const {
    const SequenceController& game = *SequenceController::instance;
    return {.highscoreKey = keys::SEQUENCE_HIGHSCORE,
            .score = game.Score(),
            .coinsCollected = game.CoinsCollected(),
            .giftCollected = game.GiftCollected()};
}
