/*
 * Works on the parent node throughout: press and release set the `clicked` flag that its animation
 * reads, and a click is passed on to its controls.
 */
#include "world/widgets/ui_animated_button_event_trigger.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "world/widgets/ui_animated_button.h"

void UIAnimatedButtonEventTrigger::OnPointerDown(const PointerEvent&) {
    Owner().Parent()->Require<UIAnimatedButton>().clicked = true;
}

void UIAnimatedButtonEventTrigger::OnPointerUp(const PointerEvent&) {
    Owner().Parent()->Require<UIAnimatedButton>().clicked = false;
}

void UIAnimatedButtonEventTrigger::OnPointerClick(const PointerEvent&) {
    const Node& parent = *Owner().Parent();
    // Either control may be absent, and a parent that has both gets the click on both.
    if (Button* button = parent.Get<Button>()) button->Click();
    if (Toggle* toggle = parent.Get<Toggle>()) toggle->Flip();
}
