#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class Canvas;

/// A modal dialog that grows out of the button that opened it and shrinks back into it when it closes, which destroys
/// it. While it moves, or waits for an answer, its mask takes every touch. A panel is never reused.
class BasePanel : public Component {
public:
    static void Describe(Type<BasePanel>& type);

    /// Grows in; from `target`'s place when there is one.
    Routine Open(Ref<Node> target);
    /// Shrinks away, into `target` when there is one, and destroys the panel.
    Routine Close(Ref<Node> target);
    void Close();
    void ChangeMask(bool isOpen, bool isShowLoading);
    /// One of "popup", "close", "button", "wrong" and "award". Dropped while another plays.
    void PlaySound(const std::string& clipName);

    bool IsClosing() const { return isClosing; }

    /// When the open animation begins.
    std::function<void()> OnOpened;
    /// When the close animation has ended, just before the panel goes.
    std::function<void()> OnClosed;
    /// What the panel flew out of.
    Ref<Node> mOrigin;

protected:
    void OnStart() override;
    /// Set-up of the first frame. A panel that adds its own runs the base's from it.
    virtual Routine Begin();
    /// Once the open animation has finished.
    virtual void OnOpenReady() {}
    /// Waited for by the open animation before it hands the panel to the player.
    virtual Routine DoBtnActions();

    /// The visible content, scaled between 0 and 1.
    Ref<Node> container;
    /// Covers the screen while the panel moves or waits.
    Ref<Node> maskLayer;
    Ref<Node> maskLoadingLayer;
    Ref<Node> closeBtn;

private:
    bool isClosing = false;
};

namespace panels {

/// Makes the panel template `name` under `renderCanvas`, or the first canvas of the scene, at `localPosition`.
BasePanel& Create(const std::string& name, Canvas* renderCanvas, Vec3 localPosition = {});

template <class T>
T& Create(const std::string& name, Canvas* renderCanvas, Vec3 localPosition = {}) {
    return dynamic_cast<T&>(Create(name, renderCanvas, localPosition));
}

/// The template of the screen's orientation: `landscape` when it is wider than high.
bool IsLandscapeScreen();
/// "l" or "p", the suffix of the template names.
std::string Orientation(bool isLandscape);

}  // namespace panels
