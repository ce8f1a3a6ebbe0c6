#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "world/audio/sounds.h"

/// Gives a sound to a button whose action makes none.
class UIClickSound : public Component, public IPressListener {
public:
    static void Describe(Type<UIClickSound>& type);

    void OnPointerDown(const PointerEvent& pointer) override;

private:
    Sounds sound = Sounds::ButtonClick;
};
