#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// The touch area of the `UIAnimatedButton` above it. It hands clicks on to that node's button or toggle.
class UIAnimatedButtonEventTrigger : public Component, public IPressListener {
public:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
};
