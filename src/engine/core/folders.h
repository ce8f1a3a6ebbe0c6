#pragma once

#include "engine/core/files.h"

/// Where the program keeps things. All are absolute and end without a slash.
namespace folders {

/// Creates the data and cache folders and locks them against a second game. An empty `data` means the user's XDG
/// folders for `appName`. Throws std::runtime_error with one line for the player when they cannot be used.
void Open(std::string_view appName, const Path& data);
/// By default the package is the folder "package" beside the program.
void SetPackage(const Path& package);
/// For the game loop's shutdown: the data folder's lock is let go, and the package is the default one again.
void ForgetRun();

/// Saves and preferences.
const Path& Data();
const Path& Cache();
/// What was shipped; never written to.
const Path& Package();

}  // namespace folders
