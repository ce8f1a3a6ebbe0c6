#pragma once

#include "creatures/animal_data.h"
#include "engine/scene/component.h"
#include "world/games/games_list.h"

class GameListGame;
class NewItemNotification;
class Sprite;

/// One entry of the games list, and what unlocks it.
struct LockedGames {
    static void Describe(Type<LockedGames>& type);

    bool IsUnlocked() const;
    /// It has been played, or seen unlocked in the list.
    bool IsKnown() const;

    GamesList game{};
    /// The kind that must live in the room as an adult.
    UnicornTypes lockItem{};
    Ref<GameListGame> displayObject;
    /// What the badge shows.
    std::shared_ptr<Sprite> displaySprite;
    bool canBePlayed = true;
};

/// Unlocks the entries of the games list, and announces a game that has become playable.
class GamesManager : public Component {
public:
    static void Describe(Type<GamesManager>& type);

    /// For when the list opens.
    void ActivateGameList();
    void TryShowNotification();

    Ref<NewItemNotification> gamesNotification;

private:
    void OnFrame() override;

    bool IsShopBadgeShowing() const;

    std::vector<LockedGames> lockData;
    Ref<NewItemNotification> shopNotification;
};
