/*
 * Scales the UI's drag threshold by screen density when the node is created.
 */
#include "world/motion/drag_threshold.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

void DragThreshold::Describe(Type<DragThreshold>& type) {
    type.Field("referenceDPI", &DragThreshold::referenceDPI)
        .Field("referencePixelDrag", &DragThreshold::referencePixelDrag);
}

void DragThreshold::OnCreate() {
    UpdatePixelDrag(screen::Dpi());
}

void DragThreshold::UpdatePixelDrag(float screenDpi) {
    // With the defaults, 8 pixels at 100 DPI become 24 at 300 DPI.
    ui::SetDragThreshold(std::nearbyint(referencePixelDrag * screenDpi / referenceDPI));
}
