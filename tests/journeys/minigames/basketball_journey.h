#pragma once

#include "journeys/journey.h"
#include "minigames/basketball/basketball_ball.h"
#include "minigames/basketball/basketball_cannon.h"
#include "minigames/basketball/basketball_game_controller.h"
#include "playtest/steps.h"

/// The basketball game, opened from the room's games list and played by aiming the cannon with one finger.
class BasketballJourney : public Journey {
public:
    /// A player whose creature has unlocked the game.
    static SavedGame Player();

protected:
    void Open(const SavedGame& saved = Player());
    /// From the room, which must be in view.
    void OpenFromRoom();
    void UntilLoaded();

    BasketballGameController& Game();
    BasketballCannon& Cannon();
    BasketballBall& Ball(int index);
    /// Baskets scored in this game: the level reached, or in endless play the count, which the level is not.
    int Level() {
        if (Game().State() == BasketballGameState::Win) return -1;
        return GameField(Game().IsEndless() ? "endlessLevelCount" : "currentLevel").AsInt();
    }
    Value GameField(std::string_view name) { return player.Field("@BasketballGameController", name); }
    int Queued() { return GameField("queued").AsInt(); }

    /// Where a finger on the court turns the barrel to `angle`.
    Vec3 FingerFor(float angle);
    /// Holds a finger on the court where the barrel turns to `angle`, until it has.
    void Aim(float angle);
    /// The angle at which a shot falls through the middle of the basket as it stands, or none.
    std::optional<float> AngleToBasket();
    /// Aims at the basket where it will be when the creature gets there, and lets go. False when it cannot be reached.
    bool ShootAtBasket();
    /// As a child would: a finger put down beside the cannon and dragged in half a second to `offset` from the middle
    /// of the basket, where it rests a moment before letting go. True when that creature scored.
    bool DragOntoBasket(Vec2 offset);
    /// A sure miss.
    void ShootWide();
    /// Until the creature that was shot has scored or missed; true when it scored.
    bool UntilOutcome(int levelBefore);
    /// Scores the level, with as many creatures as it takes; false after `tries` misses.
    bool ScoreLevel(int tries = 4);
    void MissAll();
    /// Until that popup has grown in and takes touches.
    void UntilPopUp(const std::string& name) {
        player.Until("/Canvas/Popups/" + name);
        player.Wait(1);
    }
};
