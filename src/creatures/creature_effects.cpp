/*
 * Plays short effects for creatures, and opens the mini-games along with the stars.
 */
#include "creatures/creature_effects.h"

#include "engine/tween/tween.h"
#include "world/audio/sound_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

void CelebrateGrowingUp(Vec3 position) {
    SavedData::SetInt(keys::GAMES_UNLOCKED, 1);
    // The flag is saved before this, so the unlocking holds even where no uiGames is set.
    if (World::instance->uiGames) World::instance->uiGames->SetActive(true);
    Instantiate(World::instance->prefabStarExplode, position);
}

void AnswerTouch(Node& figure, Sounds sound) {
    tween::PunchScale(figure, 0.12f, 0.4f);
    SoundController::instance->PlaySound(sound);
}
