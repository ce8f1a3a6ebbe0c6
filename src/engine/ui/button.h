#pragma once

#include "engine/core/event.h"
#include "engine/scene/action_list.h"
#include "engine/ui/control.h"

/// Runs its actions when a graphic on or below its node is clicked.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    /// What content bound it to.
    ActionList onClick;
    /// For code; fires after `onClick`.
    Event<> clicked;

    /// Does what a click does, whether or not the button is interactable.
    void Click();
    void OnPointerClick(const PointerEvent& pointer) override;
};
