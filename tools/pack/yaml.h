#pragma once

#include <filesystem>

#include "engine/core/value.h"

/// Reads a YAML file; every value remembers its file and line. Throws "file:line: message".
Value LoadYaml(const std::filesystem::path& file);
/// Null when there is no such file.
Value LoadYamlIfPresent(const std::filesystem::path& file);
Value ParseYaml(const std::string& source, const std::string& fileName);

/// A made-up value that messages attribute to the file and line of `origin`.
Value Located(Value value, const Value& origin);

/// Fails at the first member of a map that has none of these keys.
void AllowOnlyKeys(const Value& map, std::initializer_list<std::string_view> keys);
