/*
 * Keeps the first finger's positions up to date and then fires the matching event, so listeners
 * read the current values from the delegate they are handed.
 */
#include "foundation/ui/ui_event_delegate.h"

#include "engine/platform/input.h"

void UIEventDelegate::Describe(Type<UIEventDelegate>& type) {
    type.Action("OnPress", &UIEventDelegate::OnPress)
        .Action("OnDrag", &UIEventDelegate::OnDrag)
        .Action("OnClick", &UIEventDelegate::OnClick)
        .Action("OnDoubleClick", &UIEventDelegate::OnDoubleClick);
}

void UIEventDelegate::OnPress(bool isPressed) {
    if (!isPressed) {
        // The release also updates the positions, so OnTouchEnd listeners see where the finger
        // ended.
        FollowFinger();
    } else if (!input::Touches().empty()) {
        PixelTouchBeginPos = PixelLastTouchPos = input::Touches().front().position;
    }
    Raise(isPressed ? OnTouchBegin : OnTouchEnd);
}

void UIEventDelegate::OnDrag() {
    FollowFinger();
    Raise(OnMoving);
}

void UIEventDelegate::FollowFinger() {
    if (input::Touches().empty()) return;
    const Touch& finger = input::Touches().front();
    PixelOffsetPos = finger.delta;
    PixelLastTouchPos = finger.position;
    // Measured from the press: from (100, 100) to (130, 90) it is (30, -10).
    PixelTotalOffsetPos = PixelLastTouchPos - PixelTouchBeginPos;
}

void UIEventDelegate::Raise(const Gesture& gesture) {
    if (!input::Touches().empty()) gesture.Fire(*this);
}
