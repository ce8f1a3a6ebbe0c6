/*
 * Lays out the running canvases, children before parents, so a layout that fits itself to its
 * children reads sizes already updated in this pass.
 */
#include "engine/core/cached_cast.h"
#include "engine/core/guard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_step.h"
#include "engine/ui/ui.h"

namespace ui {

// These walk by index, since a step may add nodes and components.

void LayOut(Node& node) {
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (node.Child(index).IsActiveSelf()) LayOut(node.Child(index));
    }
    for (size_t index = 0; index < node.Components().size(); ++index) {
        Component* component = node.Components()[index].get();
        auto* step = component->IsEnabled() ? CachedCast<ILayoutStep>(component) : nullptr;
        if (step) Guarded([step] { step->OnLayout(); });
    }
}

void LayOutCanvases() {
    for (size_t index = 0; index < Canvas::Running().size(); ++index) {
        Canvas& canvas = *Canvas::Running()[index];
        // When Canvas::Above gives another canvas here, this one's nodes are left to the walk from
        // the outer one.
        if (Canvas::Above(canvas.Owner()) != &canvas) continue;
        // The steps below measure from the canvas, so its size has to be settled first.
        canvas.FitToView();
        LayOut(canvas.Owner());
    }
}

}  // namespace ui
