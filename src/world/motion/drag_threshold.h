#pragma once

#include "engine/scene/component.h"

/// Makes a press travel equally far on every screen before it counts as a drag.
class DragThreshold : public Component {
public:
    static void Describe(Type<DragThreshold>& type);

    void UpdatePixelDrag(float screenDpi);

private:
    void OnCreate() override;

    float referenceDPI = 100;
    float referencePixelDrag = 8;
};
