#pragma once

#include "journeys/journey.h"
#include "playtest/steps.h"

/// The home as a whole: its menus, its camera, and what lies about in it.
class RoomJourney : public Journey {
protected:
    static GiftData Gift(GiftboxType type, float x, float z, uint8_t coins = 0, uint8_t level = 0) {
        return {.x = x, .z = z, .type = static_cast<uint8_t>(type), .coinAmount = coins, .giftIndex = level};
    }

    /// So many sweet wrappers in a row, in front of where creatures walk.
    static std::vector<TrashData> Litter(int count) {
        std::vector<TrashData> pieces;
        pieces.reserve(count);
        for (int i = 0; i < count; ++i) pieces.push_back({.x = -4 + 1.2f * i, .z = -4.5f, .type = 6, .coinAmount = 1});
        return pieces;
    }

    void Enter(const SavedGame& saved) {
        saved.WriteFor(player);
        EnterRoom(player);
    }

    void BackToTitle() {
        player.Tap("!World.Back");
        player.Until("!World.StartGame");
    }

    float CameraX() { return player.Until("@CameraMovement").World().x; }
    int Coins() { return SavedData::GetInt(keys::COINS); }
    static bool IsUnlocked(int level) { return SavedData::GetInt(keys::ItemUnlocked(level)) == 1; }
};
