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

/// When the file was last written, as a moment of `wallclock`; none when it is not there.
std::optional<double> WrittenAt(const Path& path);
/// Dates the file's last writing, so that its age can be measured on a clock other than the system's. Throws
/// std::system_error when it fails.
void SetWrittenAt(const Path& path, double moment);

/// Whether a name from outside stays below the folder that it is joined to: not empty, not absolute, no "..".
bool IsSafeRelative(std::string_view name);

}  // namespace files
