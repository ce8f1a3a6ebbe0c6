#pragma once

#include <string>

/// Asks for the game's first scene, once `game_loop::Open` has succeeded. With a `scene`, the game goes on to that one
/// as soon as the title menu has set up the saved data and the services. Throws std::runtime_error with one line for
/// the player when there is no such scene.
void StartGame(const std::string& scene = "");

/// Makes the testers' console once the title menu is up, so that the launch's own reminder does not open it.
void KeepConsoleFromTitle();
