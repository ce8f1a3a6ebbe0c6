#pragma once

#include "engine/core/value.h"

/// Small settings in "preferences.json", on disk by the end of the frame that changes them.
/// A key that holds another kind of value reads as its fallback.
namespace prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// Null when the key is absent.
const Value& Get(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Reads the data folder's file. A damaged one is set aside as "preferences.json.damaged".
void Load();
/// Writes now, if anything changed.
void Save();

}  // namespace prefs
