/*
 * Builds saved games and performs the longer moves that playtests share. The saved-game setters
 * gather text pairs in one map, and WriteFor turns them into the JSON file in the player's data
 * folder, so it has to run before the game loads that file. The free functions drive a Player
 * through waits, presses and moves, and read positions and fields afresh between them. A missing
 * adult, a missing field or a place that stays out of view raises PlayError, whereas Fetch returns
 * false for a creature that will not be picked up.
 */
#include "playtest/steps.h"

#include "engine/core/wallclock.h"
#include "engine/physics/2d/circle_collider_2d.h"
#include "engine/physics/2d/physics_2d.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"

SavedGame& SavedGame::Set(std::string key, std::string value) {
    // A later call with the same key replaces the earlier value, which Egg relies on.
    pairs[std::move(key)] = std::move(value);
    return *this;
}

SavedGame& SavedGame::Adult(UnicornTypes kind, float x, float z) {
    const std::string name = NameOf(kind);
    const int id = nextId++;
    // The next id is stored after the increment: after two calls the ids are 0 and 1, and the
    // stored next id is 2. The life stage and position are keyed by the kind's name, so a saved
    // game holds one animal of each kind.
    return Set(keys::LifeStage(name), static_cast<int>(AnimalLifeTypes::Adult))
        .Set(keys::AnimalId(name), id)
        .Set(keys::HasAppeared(id), 1)
        .Set(keys::NEXT_ANIMAL_ID, nextId)
        .Set(keys::PositionX(name), fmt::format("{:.2f}", x))
        .Set(keys::PositionZ(name), fmt::format("{:.2f}", z));
}

SavedGame& SavedGame::Egg(UnicornTypes kind, float x, double readyAt) {
    // Read before Adult increments the counter, so the egg's keys carry the very id that Adult is
    // about to give out. Adult's life stage is then overwritten.
    const int id = nextId;
    return Adult(kind, x)
        .Set(keys::LifeStage(NameOf(kind)), static_cast<int>(AnimalLifeTypes::Egg))
        .Set(keys::EggHatching(id), 1)
        .Set(keys::EggEnd(id), wallclock::ToText(readyAt));
}

SavedGame& SavedGame::Decorations(int count) {
    // A count of 3 unlocks levels 0, 1 and 2 and sets the gift index to 3.
    for (int level = 0; level < count; ++level) Set(keys::ItemUnlocked(level), 1);
    return Set(keys::TOY_GIFT_INDEX, count);
}

void SavedGame::WriteFor(const Player& player) const {
    Value::List list;
    for (const auto& [key, value] : pairs) list.push_back(Value::Map{{"k", key}, {"v", value}});
    const Value file = Value::Map{{"pairs", list}};
    files::Write(player.setup.dataFolder / SavedData::SAVED_DATA_FILE, file.ToJson());
}

void EnterRoom(Player& player) {
    constexpr double FADE_SECONDS = 0.6;
    // Finding the button only shows that its node is active, so the fixed wait lets the fade pass
    // before the tap.
    player.Until("!World.StartGame");
    player.Wait(FADE_SECONDS);
    player.Tap("!World.StartGame");
    player.Until("!World.Back");
    player.Wait(FADE_SECONDS);
}

void ScrollTo(Player& player, float x) {
    constexpr float VIEW_HEIGHT = 8;
    const Spot camera = player.Until("@CameraMovement");
    const Vec2 size = player.setup.size;
    // Just under the top edge there is nothing to touch.
    const Vec2 grip(size.x / 2, size.y - 4);
    const float reach = size.x / 2 - 1;
    // NAN is unequal to everything, so the first pass is not stopped by the second test. Later, a
    // drag that leaves the camera exactly where it was means that the room has ended, and the loop
    // stops short of x.
    for (float before = NAN; std::abs(camera.World().x - x) > 0.1f && camera.World().x != before;) {
        before = camera.World().x;
        player.Press(grip);
        // The camera moves against the finger. On a screen of 1280 by 720 one world unit is 720 /
        // 8 = 90 pixels, so going from 5 to 2 takes a drag of 270 to the right. The clamp, here to
        // 639, keeps the finger on the screen, and a longer way takes further passes.
        player.Move(grip + Vec2(Clamp((before - x) * size.y / VIEW_HEIGHT, -reach, reach), 0), 2 * Player::FRAME);
        player.Release();
    }
}

void Carry(Player& player, const Target& thing, const Target& place) {
    player.Press(thing);
    player.Move(place, 0.4);
    // Moving to where the finger already is holds it still for a quarter of a second; releasing at
    // once would drop the thing in mid-swing.
    player.Move(place, 0.25);
    player.Release();
}

bool Fetch(Player& player, const Spot& creature, const Target& place) {
    // Where a finger holds a creature to scroll the room briskly.
    constexpr float EDGE = 8;
    constexpr double MOST_SECONDS_ON_THE_WAY = 10;
    const Collider2D& body = creature.node->Require<CircleCollider2D>();
    // It may walk out of view, or under the buttons at the sides, while others pass in front of it.
    const float margin = player.setup.size.x / 9.0f;
    const auto isClearOfTheSides = [&] {
        const float x = creature.Screen().x;
        return creature.IsOnScreen() && x > margin && x < player.setup.size.x - margin;
    };
    player.Until("a clear grip", [&] {
        if (!isClearOfTheSides()) ScrollTo(player, creature.World().x);
        // The collider hit at the body's centre must be this very one, compared by address. The
        // sides are tested again because ScrollTo may stop at the room's end with the creature
        // still near an edge.
        return isClearOfTheSides() && physics2d::At(Vec2(creature.node->ToWorld(Vec3(body.center, 0)))) == &body;
    });
    player.Press(creature);
    // Busy with something, it may not let itself be picked up.
    if (FieldOf(creature, "state") != "Dragging") {
        // The press has to end on this path too, or the finger would stay down during the caller's
        // next step.
        player.Release();
        return false;
    }
    const Vec2 size = player.setup.size;
    for (double held = 0; held < MOST_SECONDS_ON_THE_WAY; held += 0.5) {
        // Looked up again every half second, since scrolling shifts the place across the screen.
        // The limit of 10 seconds allows at most 20 such moves.
        const float x = place.First().Screen().x;
        if (x > EDGE && x < size.x - EDGE) break;
        player.Move(Vec2(x < EDGE ? EDGE : size.x - EDGE, size.y / 2), 0.5);
    }
    // The loop may have run out of time, and it looks at x alone, so the full visibility test
    // follows before the drop.
    const Spot goal = place.First();
    if (!goal.IsOnScreen()) {
        player.Release();
        throw PlayError(fmt::format("{} stays out of view, at {:.1f}, {:.1f} with the camera at {:.1f}", place.Text(),
                                    goal.World().x, goal.World().y, player.Until("@CameraMovement").World().x));
    }
    player.Move(place, 0.4);
    player.Move(place, 0.25);
    player.Release();
    return true;
}

Spot AdultOf(Player& player, UnicornTypes kind) {
    for (const Spot& adult : player.Find("@BaseAnimalBehaviour")) {
        if (adult.Fields()["animalData"]["type"].ToText() == NameOf(kind)) return adult;
    }
    throw PlayError("there is no adult " + NameOf(kind));
}

std::string FieldOf(const Spot& spot, std::string_view field) {
    // Kept in a local because the pointer from Find refers into it.
    const Value fields = spot.Fields();
    const Value* value = fields.Find(field);
    if (!value) throw PlayError(fmt::format("there is no field \"{}\"", field));
    return value->ToText();
}

void UntilField(Player& player, const Spot& spot, std::string_view field, std::string_view value, double patience) {
    // The comparison is between texts, so a number or boolean has to be given as ToText writes it.
    player.Until(
        fmt::format("{} to be {}", field, value), [&] { return FieldOf(spot, field) == value; }, patience);
}

int CountSounds(const std::vector<StartedSound>& sounds, std::string_view clip) {
    return std::ranges::count_if(sounds, [&](const StartedSound& sound) { return sound.clip.starts_with(clip); });
}

std::vector<std::string> LoopsPlaying(Player& player) {
    std::vector<std::string> clips;
    for (const Spot& source : player.Find("@AudioSource")) {
        if (FieldOf(source, "loop") == "true" && FieldOf(source, "isPlaying") == "true") {
            clips.push_back(FieldOf(source, "clip"));
        }
    }
    // Sorting makes the result independent of the order in which sources are found. Two sources
    // looping the same clip give two entries.
    std::ranges::sort(clips);
    return clips;
}
