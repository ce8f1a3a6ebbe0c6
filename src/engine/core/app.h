#pragma once

#include <functional>
#include <string_view>

/// The running program.
namespace app {

std::string_view Version();
/// True in every preset but `release`.
bool IsDevelopmentBuild();

/// Asks to quit once this frame is over.
void Quit();
bool IsQuitRequested();

/// Runs `task` on the main thread at the start of the next frame. Any thread may call this.
void Post(std::function<void()> task);
/// Runs the posted tasks; the game loop calls it.
void RunPosted();
/// For the game loop's shutdown: no quit asked for and no task left over for the next run.
void ForgetRun();

}  // namespace app
