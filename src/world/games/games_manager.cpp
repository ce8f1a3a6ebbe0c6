/*
 * Decides which mini-games are unlocked, and when the games badge may announce one. An entry's
 * lock follows the creatures in the room, while whether the player knows it is kept in the saved
 * data. Opening the list marks its unlocked entries as seen, which stops TryShowNotification from
 * announcing them later. The shop's badge has precedence over this one.
 */
#include "world/games/games_manager.h"

#include "engine/render/sprite.h"
#include "world/decor/new_item_notification.h"
#include "world/games/game_list_game.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/world.h"

void LockedGames::Describe(Type<LockedGames>& type) {
    type.Field("game", &LockedGames::game)
        .Field("lockItem", &LockedGames::lockItem)
        .Field("displayObject", &LockedGames::displayObject)
        .Field("displaySprite", &LockedGames::displaySprite)
        .Field("canBePlayed", &LockedGames::canBePlayed);
}

bool LockedGames::IsUnlocked() const {
    return canBePlayed && World::instance->IsSkinActive(lockItem);
}

bool LockedGames::IsKnown() const {
    // The badge mark is saved under the sprite's name, so renaming a sprite makes its game count
    // as new until it is played or seen again.
    return SavedData::GetInt(keys::GamePlayed(NameOf(game))) == 1 ||
           SavedData::GetInt(keys::BadgeSeen(displaySprite->Name())) == 1;
}

void GamesManager::Describe(Type<GamesManager>& type) {
    type.Field("lockData", &GamesManager::lockData)
        .Field("gamesNotification", &GamesManager::gamesNotification)
        .Field("shopNotification", &GamesManager::shopNotification);
}

void GamesManager::ActivateGameList() {
    for (const LockedGames& entry : lockData) {
        if (entry.IsUnlocked()) {
            entry.displayObject->Enable();
            SavedData::SetInt(keys::BadgeSeen(entry.displaySprite->Name()), 1);
        } else {
            // The egg hints at the creature that would unlock the game, so an entry that cannot be
            // played at all is locked without one.
            entry.displayObject->Disable(entry.canBePlayed);
        }
    }
}

void GamesManager::TryShowNotification() {
    // A child who has only the first creature is left in peace with it.
    const World& world = *World::instance;
    // Babies count too: one adult and one baby make 2, which is enough, while a single creature of
    // either sort makes 1.
    const bool mayAnnounce = world.animals.size() + world.babyAnimals.size() > 1 && !IsShopBadgeShowing();
    for (const LockedGames& entry : lockData) {
        if (mayAnnounce && entry.IsUnlocked() && !entry.IsKnown()) {
            // The first new game in the order of lockData wins, and the others wait for a later
            // call.
            return gamesNotification->Show(NotificationType::NewGame, entry.displaySprite);
        }
    }
    gamesNotification->Hide();
}

void GamesManager::OnFrame() {
    // The shop's badge can appear after this one was shown, so it is checked on each frame. Once
    // hidden here, the games badge returns only through another TryShowNotification.
    if (IsShopBadgeShowing() && gamesNotification->state == NotificationState::Enabled) gamesNotification->Hide();
}

bool GamesManager::IsShopBadgeShowing() const {
    return shopNotification->state == NotificationState::Enabled;
}
