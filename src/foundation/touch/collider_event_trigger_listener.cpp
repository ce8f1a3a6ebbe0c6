/*
 * Polls the pointer each frame and turns a press on a 3D collider into click and down events, and
 * its release into an up event. The checker remembers the pressed listener between the two, so the
 * release reaches it wherever the pointer is by then, even over the UI.
 */
#include "foundation/touch/collider_event_trigger_listener.h"

#include "engine/physics/3d/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/touch/input_tool.h"

namespace ZQLibraryUI {
namespace {

ColliderEventTriggerListener* ListenerUnderPointer() {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    // Colliders without a listener are passed over and do not block one behind them.
    for (const RayHit& hit : physics::RaycastAll(camera->ScreenToWorld(input::PointerPosition()), {0, 0, 1})) {
        if (auto* listener = hit.collider->Owner().Get<ColliderEventTriggerListener>()) return listener;
    }
    return nullptr;
}

}  // namespace

ColliderEventTriggerListener& ColliderEventTriggerListener::Get(Node& node) {
    InitChecker();
    return node.GetOrAdd<ColliderEventTriggerListener>();
}

void ColliderEventTriggerListener::InitChecker() {
    // An existing checker is adopted first, since a second one would fire each event twice.
    if (!mChecker) mChecker = scenes::Find<ColliderEventChecker>();
    if (!mChecker) mChecker = Node::Create("Checker").Add<ColliderEventChecker>();
}

void ColliderEventChecker::OnFrame() {
    if (input::PointerPressed() && !InputTool::CheckMouseOnUI()) {
        mListener = ListenerUnderPointer();
        if (!mListener) return;
        mListener->FixedOnMouseUpAsButton();
        mListener->FixedOnMouseDown();
    } else if (input::PointerReleased() && mListener) {
        std::exchange(mListener, nullptr)->FixedOnMouseUp();
    }
}

}  // namespace ZQLibraryUI
