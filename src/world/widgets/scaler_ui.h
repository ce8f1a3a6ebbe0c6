#pragma once

#include "engine/scene/component.h"

class UiRect;

/// Enlarges its node by the share of the canvas's width that a rectangle leaves free.
class ScalerUI : public Component {
public:
    static void Describe(Type<ScalerUI>& type);

private:
    void OnCreate() override { Fit(); }
    void OnFrame() override { Fit(); }
    void Fit();

    Ref<UiRect> canvasTransform;
    Ref<UiRect> rectTransform;
};
