#pragma once

#include <map>

#include "creatures/animal_data.h"
#include "playtest/player.h"
#include "world/gifts/gift_data.h"
#include "world/trash/trash_data.h"

// What many journeys do on their way.

/// The progress of a player who has played before, to be written before the game starts.
class SavedGame {
public:
    SavedGame& Set(std::string key, std::string value);
    SavedGame& Set(std::string key, int value) { return Set(std::move(key), std::to_string(value)); }
    /// Ids count from 0, in the order of these calls.
    SavedGame& Adult(UnicornTypes kind, float x, float z = -2);
    /// One that will be ready to hatch at that moment of the wall clock.
    SavedGame& Egg(UnicornTypes kind, float x, double readyAt);
    /// The first so many of them.
    SavedGame& Decorations(int count);
    SavedGame& Trash(std::vector<TrashData> pieces) { return Set(keys::TRASH_LIST, ToJson(TrashList{pieces})); }
    SavedGame& Gifts(std::vector<GiftData> gifts) { return Set(keys::GIFT_LIST, ToJson(GiftList{gifts})); }
    void WriteFor(const Player& player) const;

private:
    std::map<std::string, std::string> pairs;
    int nextId = 0;
};

/// From the launch, through the title menu, until the room is in full view.
void EnterRoom(Player& player);
/// Drags the wall until that x is in the middle of the screen, or the room ends.
void ScrollTo(Player& player, float x);
/// Picks a thing up, brings it to the place, and lets go once it has stopped swinging.
void Carry(Player& player, const Target& thing, const Target& place);
/// Carries a creature, once nobody stands in front of it, to a place that may be out of view: held at the screen's
/// edge, it scrolls the room until the place comes in. False when it is too busy to be picked up.
bool Fetch(Player& player, const Spot& creature, const Target& place);

/// Throws `PlayError` when the room has none.
Spot AdultOf(Player& player, UnicornTypes kind);

/// A described field, as text; enumerations are their names.
std::string FieldOf(const Spot& spot, std::string_view field);
void UntilField(Player& player, const Spot& spot, std::string_view field, std::string_view value,
                double patience = Player::PATIENCE);

/// How many of the sounds have a clip whose name starts so.
int CountSounds(const std::vector<StartedSound>& sounds, std::string_view clip);
/// The clips that are looping now, music included, in the order of their names.
std::vector<std::string> LoopsPlaying(Player& player);
