#pragma once

#include <string_view>

/// Where links lead on a desktop. Nothing leaves the game before a prompt has shown where to.
namespace host {

/// Shows an about: page, offers to hand an http, https or mailto address to the system, says that there is no store
/// for a market address, and refuses any other.
void OpenAddress(std::string_view address);
/// Takes "to|subject|content", of which the later parts may be missing.
void ComposeMail(std::string_view fields);
void ShowNoStoreNotice();

}  // namespace host
