/*
 * Keeps the settings as one map in memory, which getters read and setters change. `changed`
 * records that the map differs from the file, and `Save` writes only then. `Load` replaces the
 * whole map.
 */
#include "engine/core/prefs.h"

#include <utility>

#include "engine/core/folders.h"
#include "engine/core/logs.h"

namespace prefs {
namespace {

Value values;
bool changed = false;

Path File() {
    return folders::Data() / "preferences.json";
}

void Set(std::string_view key, Value value) {
    // Equal numbers match across kinds: `SetFloat(key, 1)` over a stored integer 1 keeps the
    // integer and causes no write.
    if (values[key] == value) return;
    values.Set(key, std::move(value));
    changed = true;
}

}  // namespace

bool Has(std::string_view key) {
    return values.Find(key) != nullptr;
}

const Value& Get(std::string_view key) {
    return values[key];
}

int GetInt(std::string_view key, int fallback) {
    const Value& value = Get(key);
    // The range check keeps `AsInt` from throwing: 3000000000 gives the fallback.
    return value.IsInt() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Value& value = Get(key);
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Value& value = Get(key);
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Delete(std::string_view key) {
    // `|=` keeps an earlier unsaved change when this key is absent. The test must precede the
    // erasing.
    changed |= Has(key);
    values.Erase(key);
}

void DeleteAll() {
    values = Value::Map();
    changed = true;
}

void Load() {
    values = Value::Map();
    const auto json = files::Read(File());
    if (!json) return;
    try {
        // JSON that is neither a map nor null throws here too, and leaves the empty map from
        // above.
        values = Value::FromJson(*json).AsMap();
    } catch (const DataError& error) {
        logs::Error("{} is damaged and was set aside: {}", File().string(), error.what());
        std::error_code ignored;
        rename(File(), File().string() + ".damaged", ignored);
    }
}

void Save() {
    // The mark is cleared before writing, so a failed write is logged once and tried again after
    // the next change.
    if (!std::exchange(changed, false)) return;
    try {
        files::Replace(File(), values.ToJson(2) + "\n");
    } catch (const std::system_error& error) {
        logs::Error("The preferences were not saved: {}", error.what());
    }
}

}  // namespace prefs
