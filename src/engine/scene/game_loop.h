#pragma once

#include "engine/core/event.h"
#include "engine/core/files.h"

/// The engine's heartbeat. The window and the tools each drive it with their own clock.
namespace game_loop {

struct Setup {
    std::string appName;
    /// Empty for the usual places.
    Path dataFolder;
    Path packageFolder;
    uint64_t seed = 0;
};

/// Opens the package, the data folder and the preferences; throws std::runtime_error with one line for the player.
void Open(const Setup& setup);
void RunFrame(double realSeconds);
/// Runs the quit hooks, then destroys everything while preferences still work. Afterwards the engine stands as at
/// start-up, so that `Open` may begin another run in the same program.
void Shutdown();
/// Which run this is: 0 until the first `Shutdown`, one more after each. What lasts for a run keeps its number.
int Run();
/// Lives for this run and goes with its `Shutdown`: the owner of subscriptions to static events that code makes once
/// a run.
Object& RunOwner();

/// Tells the running components, then `PauseChanged`, that the game went to the background or came back.
void SetPaused(bool paused);
Event<bool>& PauseChanged();

}  // namespace game_loop
