#pragma once

#include "journeys/journey.h"
#include "minigames/jumper/jumper_controller.h"
#include "playtest/steps.h"
#include "world/save/keys.h"

/// The next row's path platform lies that way.
int TowardsPath();
/// The creature is in the air, or on its way up after a continue.
void UntilStanding(Player& player);
/// Jumps along the path, one row up for each, and stops early at the gift or after a fall; false after a fall.
bool ClimbAlongPath(Player& player, int rows);

/// The jumper, played by its two buttons.
class JumperJourney : public Journey {
protected:
    /// Through the room, by its games list and the jumper's card.
    void Open(const SavedGame& saved = SavedGame());

    static JumperControllerV2& Game() { return *JumperControllerV2::instance; }
    void UntilStanding() { ::UntilStanding(player); }

    /// A tower without a gift, that goes on for ever.
    static SavedGame Endless() { return SavedGame().Set(keys::MINIGAME_LEVEL, 17); }
    /// One row up, along the path, or up to the gift.
    void Climb(int rows = 1);
    /// Jumps where the next row has no platform, climbing first until there is such a place.
    void FallOff();
    /// Climbs until the creature stands on a platform that passes the test.
    void ClimbUntil(const std::function<bool(const JumperPlatformV2&)>& wanted, int patience = 80);
    void Jump(int direction) { player.Tap(direction < 0 ? "JumpLeft" : "JumpRight"); }
    /// Until the continue popup is up after a fall.
    void UntilContinuePopup();
    bool IsShown(std::string_view popup);
};
