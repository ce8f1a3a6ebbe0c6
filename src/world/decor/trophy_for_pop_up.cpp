/*
 * Picks the popup's picture from the saved trophy level whenever the component is enabled, and
 * hides the node when there is none to show. Showing the last picture saves a flag that makes
 * later calls hide the node instead.
 */
#include "world/decor/trophy_for_pop_up.h"

#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

void TrophyForPopUp::Describe(Type<TrophyForPopUp>& type) {
    type.Field("trophies", &TrophyForPopUp::trophies).Field("trophy", &TrophyForPopUp::trophy);
}

void TrophyForPopUp::SetTrophyImage() {
    const int level = SavedData::GetInt(keys::TROPHY_LEVEL);
    const int count = static_cast<int>(trophies.size());
    if (SavedData::GetInt(keys::ALL_TROPHIES_COLLECTED) == 1 || level < 1 || level > count) {
        return Owner().SetActive(false);
    }
    // Levels count from 1: with 4 pictures, level 3 shows trophies[2]. Level 4 shows trophies[3]
    // and then sets the flag, which was read above, so this one showing still happens.
    trophy->sprite = trophies[level - 1];
    if (level == count) SavedData::SetInt(keys::ALL_TROPHIES_COLLECTED, 1);
}
