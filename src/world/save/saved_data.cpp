/*
 * Keeps the save as text pairs in one per-run store, with an index from key to place. Reads and
 * writes of a key go through `Find`, which loads the file on first use. The typed setters turn
 * values into text and end in `SetString`, which marks the store as changed; `Update` then counts
 * up to the autosave, and `Save` writes all pairs at once. Player id, session number, play time
 * and first launch are held in fields of their own and are copied into pairs by `Save`.
 */
#include "world/save/saved_data.h"

#include <map>

#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "engine/scene/per_run.h"
#include "world/save/keys.h"
#include "world/save/save_file.h"

namespace Marrowfen {
namespace {

struct Store {
    /// In the order in which the keys were first stored.
    std::vector<SavedDataParserPair> pairs;
    // Positions in `pairs`. Pairs are only appended or dropped all together, so a position stays
    // right while the store lasts.
    std::map<std::string, size_t, std::less<>> places;
    std::string playerId;
    int sessionNum = 1;
    double totalPlayTime = 0;
    double firstLaunchTimestamp = 0;
    bool hasModifications = false;
    double timeSinceFirstModification = 0;
    bool initialized = false;
    // Makes `Save` return early after `Clear`, until `Init` replaces the store.
    bool cleared = false;
};

/// What was read and changed: the data folder's, which is the run's.
PerRun<Store> store;

// The pointer leads into `pairs`, so it is good only until a key is added or the store is
// replaced.
const std::string* Find(std::string_view key) {
    if (!store->initialized) SavedData::Init();
    const auto place = store->places.find(key);
    return place == store->places.end() ? nullptr : &store->pairs[place->second].v;
}

std::string NewPlayerId() {
    constexpr std::string_view SIGNS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int RANDOM_SIGNS = 13;
    // The milliseconds within the current second, padded to three digits: 12.5 seconds give "500".
    // With the random signs the id is 16 long.
    std::string id = fmt::format("{:03}", static_cast<int64_t>(wallclock::Now() * 1000) % 1000);
    for (int i = 0; i < RANDOM_SIGNS; ++i) id += rng::Pick(SIGNS);
    return id;
}

}  // namespace

bool SavedData::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

int SavedData::GetInt(std::string_view key, int fallback) {
    const std::string* value = Find(key);
    return value ? text::ToInt(*value).value_or(fallback) : fallback;
}

double SavedData::GetDouble(std::string_view key, double fallback) {
    const std::string* value = Find(key);
    return value ? text::ToDouble(*value).value_or(fallback) : fallback;
}

std::string SavedData::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find(key);
    return value ? *value : std::string(fallback);
}

std::string SavedData::GetJSON(std::string_view key, std::string_view fallback) {
    return text::Replace(GetString(key, fallback), "\\\"", "\"");
}

void SavedData::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SavedData::SetDouble(std::string_view key, double value) {
    SetString(key, fmt::format("{:.15G}", value));
}

void SavedData::SetString(std::string_view key, std::string_view value) {
    if (!Find(key)) {
        // The size before the push is the position that the new pair will get.
        store->places.emplace(key, store->pairs.size());
        store->pairs.push_back({std::string(key), ""});
    }
    store->pairs[store->places.find(key)->second].v = value;
    // Only the first change after a write starts the clock. Later ones leave it running, so steady
    // changes cannot put the save off.
    if (!std::exchange(store->hasModifications, true)) store->timeSinceFirstModification = 0;
}

void SavedData::SetJSON(std::string_view key, std::string_view json) {
    SetString(key, text::Replace(json, "\"", "\\\""));
}

bool SavedData::IsLoaded() {
    return store->initialized;
}

void SavedData::Init() {
    // Must come first: the setters and getters below go through `Find`, which would otherwise call
    // `Init` again without end.
    store = {.initialized = true};
    if (save_file::Exists()) {
        // A key that occurs twice in the file keeps its first place and its last value.
        for (const auto& [key, value] : save_file::Read()) SetString(key, value);
        store->playerId = GetString(keys::PLAYER_ID);
        // Capped before the addition, so the largest int stays as it is instead of overflowing. A
        // missing number reads as 0 and gives session 1.
        store->sessionNum = std::min(GetInt(keys::SESSION_NUM), INT32_MAX - 1) + 1;
        store->totalPlayTime = GetInt(keys::TOTAL_PLAY_TIME);
        store->firstLaunchTimestamp = GetDouble(keys::FIRST_LAUNCH_TIMESTAMP);
    } else {
        store->playerId = NewPlayerId();
        store->firstLaunchTimestamp = wallclock::Now();
    }
    Save();
}

void SavedData::Update() {
    // Does not mark the store as changed, so play time reaches the disk only along with the next
    // save.
    store->totalPlayTime += frame::Delta();
    if (!store->hasModifications) return;
    store->timeSinceFirstModification += frame::Delta();
    if (store->timeSinceFirstModification >= AUTOSAVE_TIMEOUT) Save();
}

void SavedData::Save() {
    // A store that was never read has nothing to add to the file.
    if (!store->initialized || store->cleared) return;
    SetString(keys::PLAYER_ID, store->playerId);
    SetInt(keys::SESSION_NUM, store->sessionNum);
    // Stored in whole seconds: 12.6 becomes 13.
    SetInt(keys::TOTAL_PLAY_TIME, static_cast<int>(std::lrint(store->totalPlayTime)));
    SetDouble(keys::FIRST_LAUNCH_TIMESTAMP, store->firstLaunchTimestamp);
    try {
        save_file::Write(store->pairs);
        // The setters above have raised this flag again. It falls only when the write did not
        // throw, so a failed save stays due.
        store->hasModifications = false;
    } catch (const std::system_error& error) {
        // The file on disk stays as it was; the next try comes one autosave later, not every frame.
        store->timeSinceFirstModification = 0;
        logs::Error("SavedData::Save: {}", error.what());
    }
}

void SavedData::Clear() {
    save_file::Delete();
    store = {.initialized = true, .cleared = true};
}

}  // namespace Marrowfen
