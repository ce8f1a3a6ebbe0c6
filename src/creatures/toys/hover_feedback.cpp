/*
 * Swells a drop area while the dragged object is over it. Each frame the overlap test sets a goal
 * of 1 or 0, a timer moves towards it, and a curve and a smoothing step turn that into a factor on
 * the scale found at creation.
 */
#include "creatures/toys/hover_feedback.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/collider_2d.h"
#include "world/motion/scale_by_z.h"
#include "world/world.h"

namespace {

constexpr float PULSES_PER_SECOND = 4;
constexpr float SMOOTH_TIME = 0.02f;
/// How far from the dragged object's position a target still counts as under it.
constexpr float REACH = 0.25f;

}  // namespace

void HoverFeedback::Describe(Type<HoverFeedback>& type) {
    type.Field("scaleByZ", &HoverFeedback::scaleByZ)
        .Field("scaleStrength", &HoverFeedback::scaleStrength)
        .Watch("hovering", &HoverFeedback::hovering)
        .Watch("canHover", &HoverFeedback::canHover);
}

Collider2D& HoverFeedback::DropArea() const {
    return Owner().Require<Collider2D>();
}

void HoverFeedback::OnCreate() {
    startZScale = scaleByZ->scaleMultiplier;
}

void HoverFeedback::OnFrame() {
    if (!World::instance) return;
    hovering = canHover && IsUnderDraggedObject();
    // At 4 a second, the whole way takes a quarter of a second.
    animationTime = MoveTowards(animationTime, hovering ? 1 : 0, PULSES_PER_SECOND * frame::Delta());

    const Curve& curve = World::instance->animationCurves.at(0);
    // The way back uses the curve turned about, so that shrinking starts the way swelling did.
    const float target = hovering ? curve.Evaluate(animationTime) : 1 - curve.Evaluate(1 - animationTime);
    smoothScale = SmoothDamp(smoothScale, target, scaleVelocity, SMOOTH_TIME, frame::Delta());
    // With a strength of 0.1, a full swell is 1.1 times the starting scale.
    scaleByZ->scaleMultiplier = startZScale * (1 + smoothScale * scaleStrength);
}

bool HoverFeedback::IsUnderDraggedObject() const {
    const Node* dragged = World::instance->draggingObject.Get();
    if (!dragged || !DropArea().IsRunning()) return false;
    const Vec2 at = dragged->Position();
    return DropArea().WorldBounds().Overlaps(Rect::FromCorners(at - REACH, at + REACH));
}
