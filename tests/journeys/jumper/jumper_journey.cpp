/*
 * Plays the jumper through its on-screen buttons and reads the running controller to choose each
 * jump. Open writes the save before it enters the room, and the other steps need the scene that it
 * leads to. Climbing and falling both look one row up and one column to either side of the
 * creature. Searches that run out of tries throw PlayError.
 */
#include "journeys/jumper/jumper_journey.h"

#include "minigames/jumper/jumper_platform.h"
#include "world/save/keys.h"

void JumperJourney::Open(const SavedGame& saved) {
    // The player has the creature that the jumper wants, and has opened a gift before, so the room keeps a list of
    // them.
    SavedGame(saved)
        .Set(keys::TUTORIAL_MODE, 1)
        .Set(keys::GAMES_UNLOCKED, 1)
        .Adult(UnicornTypes::SmallBlue, -5)
        .Gifts({})
        .WriteFor(player);
    EnterRoom(player);
    player.Tap("!World.GamesOpen");
    player.Wait(1);
    player.Tap("!World.PlayJumperV2#0");
    player.UntilScene("Jumper");
    player.Wait(1);
}

int TowardsPath() {
    const JumperControllerV2& game = *JumperControllerV2::instance;
    for (const int direction : {-1, 1}) {
        const JumperPlatformV2* next = game.PlatformAt(game.animalY + 1, game.animalX + direction);
        if (next && next->isCorrectPath) return direction;
    }
    throw PlayError("the path does not go on from here");
}

void UntilStanding(Player& player) {
    player.Until(
        "the creature stands", [] { return !JumperControllerV2::instance->IsJumping(); }, 5);
}

bool ClimbAlongPath(Player& player, int rows) {
    const JumperControllerV2& game = *JumperControllerV2::instance;
    for (int row = 0; row < rows; ++row) {
        player.Tap(TowardsPath() < 0 ? "JumpLeft" : "JumpRight");
        UntilStanding(player);
        // The gift is checked before the state, so a win that has already ended the play is not
        // taken for a fall. A tower without a gift has gift row 0, which a score of 1 or more does
        // not match.
        if (game.Score() == game.GiftRow()) return true;
        if (game.jumperState != JumperState::GAMEPLAY) return false;
    }
    return true;
}

void JumperJourney::Climb(int rows) {
    ASSERT_TRUE(ClimbAlongPath(player, rows)) << "fell after " << Game().Score() << " rows";
}

void JumperJourney::FallOff() {
    for (int tries = 0; tries < 20; ++tries) {
        const JumperControllerV2& game = Game();
        for (const int direction : {-1, 1}) {
            const int column = game.animalX + direction;
            // Columns run from 0 to 6. From column 0, the empty place at -1 is not taken for a
            // gap.
            if (column >= 0 && column < 7 && !game.PlatformAt(game.animalY + 1, column)) {
                Jump(direction);
                player.Until(
                    "the fall", [] { return Game().jumperState == JumperState::FAILED; }, 2);
                return;
            }
        }
        Climb();
    }
    throw PlayError("every row had platforms on both sides");
}

void JumperJourney::ClimbUntil(const std::function<bool(const JumperPlatformV2&)>& wanted, int patience) {
    for (int row = 0; row < patience; ++row) {
        const JumperControllerV2& game = Game();
        // Looked up before the climb, while the creature's position still leads to the platform it
        // will land on.
        const JumperPlatformV2* next = game.PlatformAt(game.animalY + 1, game.animalX + TowardsPath());
        Climb();
        if (wanted(*next)) return;
    }
    throw PlayError("no such platform came along");
}

void JumperJourney::UntilContinuePopup() {
    player.Until("/Canvas/Popups/Continue", 3);
    player.Wait(0.5);
}

bool JumperJourney::IsShown(std::string_view popup) {
    return player.Count("/Canvas/Popups/" + std::string(popup)) == 1;
}
