/*
 * Finds the node of the topmost graphic under a screen point. Every eligible canvas in front of
 * the best hit so far is searched depth first, so the order of the running list does not matter.
 * While input is captured, CanReach confines touches to the frontmost modal canvas; the search
 * applies it to canvases, and gestures ask it again for the nodes they hold.
 */
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/plane.h"
#include "engine/ui/running_on.h"
#include "engine/ui/ui.h"

namespace {

bool IsBehind(const Canvas& back, const Canvas& front) {
    const auto depthOf = [](const Canvas& canvas) {
        // Without a camera a canvas counts as infinitely deep, which puts it in front of any with
        // a camera of finite depth.
        return canvas.ViewCamera() ? canvas.ViewCamera()->depth : std::numeric_limits<float>::infinity();
    };
    return depthOf(back) != depthOf(front) ? depthOf(back) < depthOf(front) : back.IsBehind(front);
}

bool IsOnScreen(const Canvas& canvas) {
    const Camera* camera = canvas.ViewCamera();
    // A camera that renders into a texture does not show its canvas at this screen point.
    return camera ? camera->IsRunning() && !camera->targetTexture && canvas.IsSeenBy(*camera) : canvas.IsOverlay();
}

bool LetsTouchesThrough(const Node& node) {
    const CanvasGroup* group = RunningOn<CanvasGroup>(node);
    return group && !group->blocksRaycasts;
}

// TopmostAt checks groups from the canvas's node downwards; this covers the ones above it.
bool IsBelowOpenGroup(const Node& node) {
    return node.Parent() && (LetsTouchesThrough(*node.Parent()) || IsBelowOpenGroup(*node.Parent()));
}

Node* TopmostAt(Node& node, Vec2 world) {
    if (LetsTouchesThrough(node)) return nullptr;
    const std::optional<Vec2> local = Unproject(world, node.WorldMatrix());
    // A flattened node has no area to hit, and its children are flattened with it.
    if (!local) return nullptr;

    const Mask* mask = RunningOn<Mask>(node);
    // The mask cuts off the children alone; the node's own graphic is still tested below.
    if (!mask || mask->Contains(*local)) {
        // Last child first, and children before the node's own graphic: the first hit is the one
        // in front.
        for (int index = node.ChildCount() - 1; index >= 0; --index) {
            Node& child = node.Child(index);
            if (Node* hit = Canvas::ContinuesInto(child) ? TopmostAt(child, world) : nullptr) return hit;
        }
    }
    const Graphic* graphic = RunningOn<Graphic>(node);
    return graphic && graphic->raycastTarget && graphic->GetRect().Area().Contains(*local) ? &node : nullptr;
}

Node* TopmostAmongCanvases(Vec2 screenPoint, const Node* within) {
    const Canvas* front = nullptr;
    Node* topmost = nullptr;
    for (const Canvas* canvas : Canvas::Running()) {
        Node& node = canvas->Owner();
        if (within && !node.IsWithin(*within)) continue;
        if (!IsOnScreen(*canvas) || !ui::CanReach(node) || IsBelowOpenGroup(node)) continue;
        // `front` is set by hits alone, so a canvas with nothing at this point lets the touch fall
        // to those behind it.
        if (front && IsBehind(*canvas, *front)) continue;
        if (Node* hit = TopmostAt(node, canvas->ScreenToWorld(screenPoint))) {
            front = canvas;
            topmost = hit;
        }
    }
    return topmost;
}

}  // namespace

namespace ui {

Node* Raycast(Vec2 screenPoint) {
    return TopmostAmongCanvases(screenPoint, nullptr);
}

Node* Raycast(Vec2 screenPoint, const Canvas& within) {
    return TopmostAmongCanvases(screenPoint, &within.Owner());
}

bool CanReach(const Node& node) {
    if (!input::IsCaptured()) return true;
    const Canvas* front = nullptr;
    for (const Canvas* canvas : Canvas::Running()) {
        if (canvas->IsModal() && (!front || IsBehind(*front, *canvas))) front = canvas;
    }
    // Captured input with no modal canvas running leaves nothing within reach.
    return front && node.IsWithin(front->Owner());
}

}  // namespace ui
