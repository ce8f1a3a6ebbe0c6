#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

/// Something that the host shows over the game, until it is accepted or declined. It takes all touches, outlives
/// scenes and ignores the time scale. Escape declines the topmost one.
class HostScreen : public Component {
public:
    static void Describe(Type<HostScreen>& type);

    /// Opens the template host/NAME above the screens that are open.
    static HostScreen& Open(std::string_view name);

    /// Without a title, the template's own stays.
    HostScreen& Write(std::string_view titleText, std::string_view bodyText = "");
    void Accept() { Close(true); }
    void Decline() { Close(false); }

    /// Called once, with whether it was accepted.
    std::function<void(bool)> onClosed;

protected:
    void OnCreate() override;
    void OnFrame() override;
    bool IsClosing() const { return isClosing; }

private:
    void Close(bool accepted);
    bool IsTopmost() const;

    /// Pops in and out.
    Ref<Node> card;
    Ref<Text> title;
    Ref<Text> body;
    Ref<AudioSource> speaker;
    std::shared_ptr<AudioClip> acceptSound;
    std::shared_ptr<AudioClip> declineSound;
    bool isClosing = false;
};
