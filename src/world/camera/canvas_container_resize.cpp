/*
 * Measures the vertical spread of a list's children in the first frame and gives this component's
 * own rectangle that height, keeping its width.
 */
#include "world/camera/canvas_container_resize.h"

#include "engine/core/logs.h"
#include "engine/ui/ui_rect.h"

void CanvasContainerResize::Describe(Type<CanvasContainerResize>& type) {
    type.Field("contentTransform", &CanvasContainerResize::contentTransform);
}

void CanvasContainerResize::OnFrame() {
    if (std::exchange(updated, true)) return;
    // Both bounds start at 0, so y 0 always counts: children at -50 and -250 give a height of 250,
    // not 200. With no children the height becomes 0.
    float yMin = 0;
    float yMax = 0;
    for (const auto& child : contentTransform->Children()) {
        const float y = UiRect::Of(*child).AnchoredPosition().y;
        logs::Info("child.anchoredPosition.y {}", y);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    logs::Info("finalSize {} yMin {} yMax {}", yMax - yMin, yMin, yMax);
    UiRect& rect = UiRect::Of(Owner());
    rect.SetSize({rect.Width(), yMax - yMin});
}
