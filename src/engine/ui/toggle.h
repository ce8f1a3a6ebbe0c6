#pragma once

#include "engine/core/event.h"
#include "engine/scene/action_list.h"
#include "engine/ui/control.h"

/// A switch that each click flips. It shows one node while it is on and another while it is off.
class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    /// An action that takes an argument is given the new state.
    ActionList onChange;
    Event<bool> changed;

    bool IsOn() const { return isOn; }
    /// A change runs `onChange` and fires `changed`, as a click does.
    void SetOn(bool on);
    void SetOnSilently(bool on);
    void Flip() { SetOn(!isOn); }

    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnLoaded() override { SetOnSilently(isOn); }

    bool isOn = true;
    Ref<Node> whenOn;
    Ref<Node> whenOff;
};
