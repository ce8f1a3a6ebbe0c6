/*
 * Shows a line of text on the panel and calls the caller's callback once, after the panel is
 * closed.
 */
#include "world/popups/message_popup.h"

#include "engine/ui/text.h"

void MessagePopup::Describe(Type<MessagePopup>& type) {
    type.Field("messageObject", &MessagePopup::messageObject)
        .Field("messageText", &MessagePopup::messageText)
        .Action("Close", &MessagePopup::Close);
}

void MessagePopup::OnCreate() {
    if (instance) {
        Owner().Destroy();
    } else {
        instance = this;
    }
}

void MessagePopup::ShowMessage(const std::string& message, std::function<void()> whenClosed) {
    messageObject->SetActive(true);
    messageText->text = message;
    // Replaces a callback that is still waiting, which then never runs. With an empty one, Close
    // just hides the panel.
    onClose = std::move(whenClosed);
}

void MessagePopup::Close() {
    messageObject->SetActive(false);
    // The callback may show the next message.
    if (const auto callback = std::exchange(onClose, nullptr)) callback();
}
