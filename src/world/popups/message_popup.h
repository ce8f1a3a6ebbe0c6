#pragma once

#include "engine/scene/component.h"

class Text;

/// A scene's one panel for a line of text.
class MessagePopup : public Component {
public:
    static inline Ref<MessagePopup> instance;

    static void Describe(Type<MessagePopup>& type);

    void ShowMessage(const std::string& message, std::function<void()> whenClosed);
    void Close();

private:
    void OnCreate() override;

    Ref<Node> messageObject;
    Ref<Text> messageText;
    std::function<void()> onClose;
};
