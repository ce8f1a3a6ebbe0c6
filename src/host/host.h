#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

/// What a phone's native layer does for the game, on a desktop: it answers questions about the device and the store,
/// and shows its own prompts, pages and interlude over the game. It serves the main, the channel and the ad actions of
/// `NativeAction` alike, ignores those that it does not know, and never uses the network or a shell.
namespace host {

// The three calls of a bridge

void Call(int action, std::string_view param);
/// The answer is a message that carries `tag`.
void CallWithTag(int action, int tag, std::string_view param);
/// From the package's "host.json", else from the system, else empty. None where the file says null.
std::optional<std::string> Ask(int action, std::string_view param);

// Messages, which reach the application object at the start of the next frame, in order

void Send(int action, int tag = 0, std::string_view value = "");
void SendRaw(std::string message);
/// Tells the game when this changes that it went to the background or came back.
void SetFocused(bool focused);

// For tools and tests

/// Takes the place of whatever `Ask` would answer.
void SetAnswer(int action, std::optional<std::string> answer);
/// Fires with the action and the parameter of each of the three calls.
Event<int, std::string_view>& Called();
/// The name of the function of entry_points.h through which the last call came; empty for a direct call.
const std::string& LastEntryPoint();

}  // namespace host
