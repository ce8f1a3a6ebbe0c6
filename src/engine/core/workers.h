#pragma once

#include <functional>
#include <stop_token>

/// Threads for work that may outlive whoever asked for it. A task shares the ownership of all that it touches.
namespace workers {

/// Any thread may call this.
void Launch(std::function<void(std::stop_token)> task);
/// For the game loop: asks every task to stop and waits for them, those launched meanwhile too.
void JoinAll();

}  // namespace workers
