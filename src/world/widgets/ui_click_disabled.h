#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// Answers a click with the "no" sound while its node's canvas group is not interactable.
class UIClickDisabled : public Component, public IPressListener {
public:
    void OnPointerClick(const PointerEvent& pointer) override;
};
