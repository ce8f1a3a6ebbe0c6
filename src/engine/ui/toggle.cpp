/*
 * Keeps an on/off state and the two nodes that show it. Clicks and `Flip` end in `SetOn`, which
 * notifies; loading takes the silent path.
 */
#include "engine/ui/toggle.h"

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::isOn)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("onChange", &Toggle::onChange)
        .Action("Flip", &Toggle::Flip);
}

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    // State and nodes change first, so listeners already see the new state.
    SetOnSilently(on);
    onChange.Run(Owner(), on);
    changed.Fire(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Flip();
}
