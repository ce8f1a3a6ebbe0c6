#pragma once

#include "engine/scene/component.h"

/// Fades, disables or lets touches through its node and everything below it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    /// While off, the controls below do not answer, though they still stop touches.
    bool interactable = true;
    bool blocksRaycasts = true;
};
