/*
 * Runs a press on this node's collider through its stages, one frame at a time. OnFrame records a
 * press that hits, and from the next frame on hands held frames to OnMouseDragHandler and the
 * release to OnMouseUpHandler. The drag proper begins inside the first held frame that
 * DragValidCheckEvent allows, which records the pose that the way back relies on. Pointer and node
 * are compared in world coordinates at the node's own depth.
 */
#include "foundation/touch/sprite_drag.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node_address.h"
#include "foundation/touch/input_tool.h"

namespace ZQLibraryUI {
namespace {

// The follow share starts at 0.3 and gains 0.01 in each dragged frame, so it reaches 1 after about
// 70 frames; from then on the thing sits exactly at its place by the finger.
constexpr float FIRST_DAMP = 0.3f;
constexpr float DAMP_GAIN = 0.01f;
constexpr float CHANGE_SECONDS = 0.25f;
constexpr float TILT_SECONDS = 0.4f;
constexpr float DEEPEST_DROP = 100;

}  // namespace

void SpriteDrag::Describe(Type<SpriteDrag>& type) {
    type.Field("dragTarget", &SpriteDrag::dragTarget)
        .Field("rayCastCamera", &SpriteDrag::rayCastCamera)
        .Field("dragRayCastMask", &SpriteDrag::dragRayCastMask)
        .Field("dragCheckUI", &SpriteDrag::dragCheckUI)
        .Field("dragIgnoreTop", &SpriteDrag::dragIgnoreTop)
        .Field("isDragOriginPoint", &SpriteDrag::isDragOriginPoint)
        .Field("dragOffset", &SpriteDrag::dragOffset)
        .Field("dragOffsetZ", &SpriteDrag::dragOffsetZ)
        .Field("dragChangeScale", &SpriteDrag::dragChangeScale)
        .Field("dragChangeRotate", &SpriteDrag::dragChangeRotate)
        .Field("dragSortLayerName", &SpriteDrag::dragSortLayerName)
        .Field("dragChangeOrder", &SpriteDrag::dragChangeOrder)
        .Field("sendHoverEvent", &SpriteDrag::sendHoverEvent)
        .Field("dropRayCastMask", &SpriteDrag::dropRayCastMask)
        .Field("dropIgnoreBottom", &SpriteDrag::dropIgnoreBottom)
        .Field("triggerPos", &SpriteDrag::triggerPos)
        .Field("triggerType", &SpriteDrag::triggerType)
        .Field("triggerRadius", &SpriteDrag::triggerRadius)
        .Field("triggerRange", &SpriteDrag::triggerRange)
        .Field("onHoverMethodName", &SpriteDrag::onHoverMethodName)
        .Field("onHoverOutMethodName", &SpriteDrag::onHoverOutMethodName)
        .Field("onDropMethodName", &SpriteDrag::onDropMethodName)
        .Field("releaseAutoBack", &SpriteDrag::releaseAutoBack)
        .Field("backEffect", &SpriteDrag::backEffect)
        .Field("backDuring", &SpriteDrag::backDuring)
        .Field("tweenEase", &SpriteDrag::tweenEase)
        .Watch("isDragging", &SpriteDrag::isDragging);
}

void SpriteDrag::OnStart() {
    // The order matters: the trigger falls back to dragTarget, which must have had its own
    // fallback by then.
    if (!dragTarget) dragTarget = Owner();
    if (!triggerPos) triggerPos = dragTarget;
    if (!rayCastCamera) rayCastCamera = Camera::Main();
    // Both poses start out the same, so a way back asked for before the first drag has a real pose
    // to return to.
    defaultPose = poseBeforeDrag = Pose::Of(*dragTarget);
    if (const auto* picture = dragTarget->GetInChildren<SpriteRenderer>()) m_sortLayerName = picture->SortingLayer();
    if (dragSortLayerName.empty()) dragSortLayerName = m_sortLayerName;
}

void SpriteDrag::SetCanDrag(bool can) {
    m_canDrag = can;
    if (!can) m_isDown = m_isDragging = false;
}

void SpriteDrag::OnFrame() {
    // A second finger suspends everything, the release included, until at most one touch is left.
    if (input::Touches().size() > 1 || !dragTarget || !rayCastCamera) return;
    // Once pressed, the node keeps the pointer until release, even when the pointer slips off the
    // collider; the hit test is only for new presses.
    if (m_isDown) return input::PointerHeld() ? OnMouseDragHandler() : OnMouseUpHandler();
    if (!input::PointerPressed() || !IsUnderPointer()) return;
    m_isDown = true;
    m_downTime = frame::RealTime();
    m_mousePressPosition = input::PointerPosition();
}

bool SpriteDrag::IsUnderPointer() const {
    // The isOnUI flag blocks a press even when dragCheckUI is off; dragCheckUI adds the raycast
    // against the interface.
    if (InputTool::isOnUI || (dragCheckUI && InputTool::CheckMouseOnUI())) return false;
    for (const Collider2D* hit : physics2d::AllAt(PointerInWorld(), dragRayCastMask)) {
        if (&hit->Owner() == &Owner()) return true;
        // Only the first hit counts here: if it belongs to another node, the press is that node's.
        if (dragIgnoreTop) break;
    }
    return false;
}

Vec3 SpriteDrag::PointerInWorld() const {
    // Taking the depth from the node makes the z of any difference between the two zero, so
    // following the finger never changes the depth.
    return {Vec2(rayCastCamera->ScreenToWorld(input::PointerPosition())), dragTarget->Position().z};
}

void SpriteDrag::OnMouseBeginDrag() {
    if (!IsEnabled() || !m_isDown) return;
    m_canDrag = !DragValidCheckEvent || DragValidCheckEvent();
    if (!m_canDrag) return;
    // Listeners run before the pose is recorded, so a change they make to the node becomes part of
    // what is restored later.
    OnPrevBeginDragAction.Fire(*this);

    Node& target = *dragTarget;
    m_isDragging = true;
    m_dragMoveDamp = FIRST_DAMP;
    // Running tweens must stop before the pose is read, or they would go on moving the node away
    // from it.
    tween::Kill(target);
    poseBeforeDrag = Pose::Of(target);
    if (dragChangeScale != 1) tween::ScaleTo(target, poseBeforeDrag.scale * dragChangeScale, CHANGE_SECONDS);
    if (dragChangeRotate != 0) tween::RotateBy(target, dragChangeRotate, TILT_SECONDS);
    // This comes after the pose was recorded, so poseBeforeDrag keeps the depth without
    // dragOffsetZ.
    target.Translate({0, 0, dragOffsetZ});
    SetSorting(dragSortLayerName, dragChangeOrder);
    // Keeps the grip: a node at x 5 taken at x 4 gets an offset of 1 and stays 1 to the right of
    // the finger instead of jumping to it.
    m_dragOffset = isDragOriginPoint ? Vec3(dragOffset, 0) : target.Position() - PointerInWorld();
    OnBeginDragAction.Fire(*this);
}

void SpriteDrag::OnMouseDragHandler() {
    if (!IsEnabled()) return;
    if (!m_isDragging) OnMouseBeginDrag();
    if (m_isDragging) {
        m_dragMoveDamp = std::min(m_dragMoveDamp + DAMP_GAIN, 1.0f);
        // Covers a share of the remaining way: with 10 units to go and a share of 0.31, the node
        // moves 3.1 in this frame.
        dragTarget->SetPosition(Lerp(dragTarget->Position(), PointerInWorld() + m_dragOffset, m_dragMoveDamp));
    }
    // Held frames are reported even while the check holds the drag back.
    if (sendHoverEvent && !TellThoseAtTrigger(onHoverMethodName)) Owner().Send(onHoverOutMethodName);
    OnDragAction.Fire(*this);
}

void SpriteDrag::OnMouseUpHandler() {
    m_isDown = false;
    // A press that never became a drag ends here without a drop message or an end event. The flag
    // is already cleared when the listeners below run.
    if (!IsEnabled() || !std::exchange(m_isDragging, false)) return;

    Node& target = *dragTarget;
    tween::Kill(target);
    if (dragChangeScale != 1) tween::ScaleTo(target, poseBeforeDrag.scale, CHANGE_SECONDS);
    if (dragChangeRotate != 0) tween::RotateTo(target, poseBeforeDrag.angles, CHANGE_SECONDS);
    if (releaseAutoBack) {
        // A tweened return is only started here, so OnEndDragAction below fires before
        // OnTweenBackAction.
        BackPosition();
    } else {
        // The thing stays where it was let go; only the depth and the sorting of the drag are
        // undone.
        target.Translate({0, 0, -dragOffsetZ});
        RestoreSorting();
    }
    if (sendHoverEvent) TellThoseAtTrigger(onDropMethodName);
    OnEndDragAction.Fire(*this);
}

void SpriteDrag::SetSorting(const std::string& layer, int orderChange) {
    for (SpriteRenderer* picture : dragTarget->GetAllInChildren<SpriteRenderer>()) {
        picture->SetSortingLayer(layer);
        // The change is relative, so pictures keep their order among themselves: with a change of
        // 10, orders 3 and 4 become 13 and 14, and the opposite change brings them back.
        picture->sortingOrder += orderChange;
    }
}

std::vector<Collider2D*> SpriteDrag::CollidersAtTrigger() const {
    if (!triggerPos) return {};
    const Vec2 centre = triggerPos->Position();
    if (triggerType == TriggerType::Point) return physics2d::AllAt(centre, dropRayCastMask);
    if (triggerType == TriggerType::Circle) return physics2d::AllInCircle(centre, triggerRadius, dropRayCastMask);
    const Vec2 toCorner = triggerPos->Rotation() * Vec3(triggerRange.x, -triggerRange.y, 0);
    // The box query takes full sizes, hence the doubling: for an unrotated trigger, a range of 0.5
    // by 0.5 asks for a box of 1 by 1.
    return physics2d::AllInBox(centre, 2.0f * glm::abs(toCorner), 0, dropRayCastMask);
}

bool SpriteDrag::TellThoseAtTrigger(const std::string& method) {
    std::vector<Collider2D*> found = CollidersAtTrigger();
    // Drops whatever lies more than 100 from depth zero on either side; a node at exactly 100
    // still counts.
    std::erase_if(found, [](const Collider2D* one) { return std::abs(one->Owner().Position().z) > DEEPEST_DROP; });
    if (found.empty()) return false;

    // Taking the first one needs a list that is not empty, which the return above ensures.
    for (const Collider2D* collider : std::span(found).first(dropIgnoreBottom ? 1 : found.size())) {
        if (&collider->Owner() != &Owner()) collider->Owner().Send(method, AddressOf(dragTarget.Get()));
    }
    Value::List addresses;
    // This list is not cut by dropIgnoreBottom: with three colliders found, one may be told while
    // this node hears of all three.
    for (const Collider2D* collider : found) addresses.push_back(AddressOf(&collider->Owner()));
    Owner().Send(method, addresses);
    return true;
}

}  // namespace ZQLibraryUI
