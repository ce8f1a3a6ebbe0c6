#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Turns the named messages for press, drag and click into events that tell where the first finger is, in pixels.
/// While no finger is down, messages are ignored.
class UIEventDelegate : public Component {
public:
    using Gesture = Event<UIEventDelegate&>;

    static void Describe(Type<UIEventDelegate>& type);

    void OnPress(bool isPressed);
    void OnDrag();
    void OnClick() { Raise(OnSingleClick); }
    void OnDoubleClick() { Raise(OnDoubleTouch); }
    void RemoveEventFocus() {}

    Gesture OnTouchBegin;
    Gesture OnTouchEnd;
    Gesture OnMoving;
    Gesture OnDoubleTouch;
    Gesture OnSingleClick;

    Vec2 PixelTouchBeginPos{0};
    Vec2 PixelLastTouchPos{0};
    /// The way since the last frame, and since the press.
    Vec2 PixelOffsetPos{0};
    Vec2 PixelTotalOffsetPos{0};

private:
    void FollowFinger();
    void Raise(const Gesture& gesture);
};
