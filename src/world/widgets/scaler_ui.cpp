/*
 * Works out the scale at creation and again each frame, so it follows a change in either width.
 */
#include "world/widgets/scaler_ui.h"

#include "engine/ui/ui_rect.h"

void ScalerUI::Describe(Type<ScalerUI>& type) {
    type.Field("canvasTransform", &ScalerUI::canvasTransform).Field("rectTransform", &ScalerUI::rectTransform);
}

void ScalerUI::Fit() {
    const float room = canvasTransform->Width();
    // A canvas 1000 wide and a rectangle 800 wide give a scale of 1.2. The test keeps a canvas
    // without width from being divided by.
    if (room > 0) Owner().SetLocalScale(1 + (room - rectTransform->Width()) / room);
}
