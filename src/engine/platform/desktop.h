#pragma once

#include <string>

/// What the operating system knows and does for the game.
namespace desktop {

/// The player's language as a lower-case ISO 639 code, such as "en" or "zh"; "en" when the system names none.
std::string Language();

/// Shows an http, https or mailto link in the player's own program for it. Any other link is refused, as is every
/// link while no window shows.
bool OpenLink(const std::string& url);

}  // namespace desktop
