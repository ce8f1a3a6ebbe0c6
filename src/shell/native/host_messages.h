#pragma once

#include <optional>
#include <string>

enum class MoreGameEvent;

/// A message from the host: a tag, a value and an action, as both bridges read it.
struct HostMessage {
    int tag = 0;
    std::string value;
    int action = 0;

    /// None for a text that is not three fields, which is ignored, or whose numbers are no numbers, which is logged.
    /// An empty tag or action is 0 unless `emptyIsNoNumber`.
    static std::optional<HostMessage> Parse(const std::string& text, bool emptyIsNoNumber);
};

namespace host_messages {

/// Sends the call that the value names, "name,parameter", to every active node. False without a comma.
bool Broadcast(const std::string& value);
/// While the host plays something of its own.
void Silence();
void EndSilence();
void AnnounceMoreGames(MoreGameEvent event);

}  // namespace host_messages
