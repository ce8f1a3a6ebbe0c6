/*
 * Checks for interactability on pointer clicks alone, then runs the bound actions and the code's
 * listeners.
 */
#include "engine/ui/button.h"

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Field("onClick", &Button::onClick).Action("Click", &Button::Click);
}

void Button::Click() {
    onClick.Run(Owner());
    clicked.Fire();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}
