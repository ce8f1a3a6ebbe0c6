#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

using Path = std::filesystem::path;

/// Whole files as strings of bytes. Any thread may use these.
namespace files {

/// Whether a regular file is there.
bool Exists(const Path& path);
/// None when the file cannot be read.
std::optional<std::string> Read(const Path& path);

// These create the file's folder, and throw std::system_error when they fail.

/// Writes in place and syncs.
void Write(const Path& path, std::string_view bytes);
/// Writes beside the file, syncs and renames: whatever happens, the old or the new file is there, whole.
void Replace(const Path& path, std::string_view bytes);

/// Whether a name from outside stays below the folder that it is joined to: not empty, not absolute, no "..".
bool IsSafeRelative(std::string_view name);

}  // namespace files
