/*
 * Splits a host's message into its fields and carries out effects that such messages ask for: a
 * broadcast to nodes, silence and its end, and an event for the application.
 */
#include "shell/native/host_messages.h"

#include "engine/audio/audio.h"
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "host/native_action.h"
#include "shell/qv_application.h"
#include "shell/qv_sound_2d.h"

std::optional<HostMessage> HostMessage::Parse(const std::string& text, bool emptyIsNoNumber) {
    const std::vector<std::string> fields = text::Split(text, NativeAction::ACTION_MESSAGE_SEPARATOR);
    if (fields.size() != 3) return std::nullopt;
    const auto number = [&](const std::string& field) {
        // With emptyIsNoNumber false, the fields "", "yes" and "7" give tag 0 and action 7.
        return field.empty() && !emptyIsNoNumber ? std::optional(0) : text::ToInt(field);
    };
    const std::optional<int> tag = number(fields[0]);
    const std::optional<int> action = number(fields[2]);
    if (!tag || !action) {
        logs::Error("The host's message has a tag or an action that is not a number: {}", text);
        return std::nullopt;
    }
    return HostMessage{*tag, fields[1], *action};
}

namespace host_messages {

bool Broadcast(const std::string& value) {
    // Only the first comma splits: "OnPaid,1,2" calls OnPaid with "1,2".
    const size_t comma = value.find(',');
    if (comma == std::string::npos) return false;
    scenes::Broadcast(value.substr(0, comma), value.substr(comma + 1));
    return true;
}

void Silence() {
    audio::SetListenerVolume(0);
}

void EndSilence() {
    // Leaves the volume at 0 when QVSound2D is muted, so the end of the host's sound does not undo
    // that.
    if (!QVSound2D::Mute()) audio::SetListenerVolume(1);
}

void AnnounceMoreGames(MoreGameEvent event) {
    // Without an application instance the event is dropped.
    if (const Ref<QVApplication> application = QVApplication::AppInstance()) application->OnMoreGameEvent(event);
}

}  // namespace host_messages
