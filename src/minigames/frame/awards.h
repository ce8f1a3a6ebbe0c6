#pragma once

#include <string_view>

#include "world/popups/popups.h"

/// What mini-games leave in the saved data.
namespace awards {

/// Saves the score under `highscoreKey` if it is the best yet.
RewardData RecordResult(std::string_view highscoreKey, int score, int coinsCollected);

/// How many toy gifts all games together have brought; never negative.
int GiftsWon();
/// Leaves the next toy for the room, as a gift box. False, with nothing changed, when the room has no list of gifts.
bool AddGift();

}  // namespace awards
