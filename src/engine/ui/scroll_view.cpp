/*
 * Moves a content rectangle behind its view by drag, wheel or code, then lets it glide and spring
 * back. Movement goes through MoveContentTo in anchored positions, and Range gives the positions
 * between the two ends. During a drag OnLateFrame measures the velocity that Glide uses after the
 * finger lets go. OnLateFrame also compares positions between frames and fires `scrolled` for a
 * change, whatever caused it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/frame.h"

namespace {

/// The share of its speed that gliding content has left after a second.
constexpr float SPEED_KEPT = 0.1f;
// In units per second. Decay alone would never reach zero, so slower content is stopped.
constexpr float SLOWEST_GLIDE = 5;
constexpr float SPRING_SECONDS = 0.1f;
constexpr float CLOSE_ENOUGH = 0.1f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float SPEED_TRACKING = 20;
constexpr float PULL_RESISTANCE = 0.55f;
constexpr float UNITS_PER_NOTCH = 90;

Vec2 Inside(const Rect& range, Vec2 position) {
    return glm::clamp(position, range.Min(), range.Max());
}

/// How far content gives to a pull past its end: ever less, and never as far as the view is long.
Vec2 Give(Vec2 pull, Vec2 viewSize) {
    // Pulling by 200 in a view 110 long eases to 110, then 110 / (1 + 110 / 110) = 55. However
    // long the pull, the result stays below the view's length.
    const Vec2 eased = pull * PULL_RESISTANCE;
    return eased / (1.0f + glm::abs(eased) / glm::max(viewSize, 1.0f));
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("elastic", &ScrollView::elastic)
        .Field("inertia", &ScrollView::inertia)
        .Watch("position", &ScrollView::NormalizedPosition);
}

UiRect& ScrollView::View() const {
    return UiRect::Of(content ? *content->Owner().Parent() : Owner());
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return Vec2(0);
    const Rect range = Range();
    // Zero means the left and bottom ends are in view, one the right and top: content moves left
    // and down as the value grows.
    const Vec2 travelled = range.Max() - content->AnchoredPosition();
    // An axis with no spare length reports 0 instead of dividing by zero.
    return {range.width > 0 ? travelled.x / range.width : 0, range.height > 0 ? travelled.y / range.height : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect range = Range();
    MoveContentTo(range.Max() - position * range.Size());
    StopMovement();
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    if (!content || !IsRunning()) return;
    draggingFinger = pointer.finger;
    // Taken from where the finger was before this frame's movement, so the OnDrag that follows
    // applies that movement. What it moved in earlier frames to reach the threshold is not made
    // up, which avoids a jump.
    grip = content->AnchoredPosition() - View().ScreenToLocal(pointer.position - pointer.delta);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    // Another finger's drag must not use this grip.
    if (!content || draggingFinger != pointer.finger) return;
    const Vec2 wanted = View().ScreenToLocal(pointer.position) + grip;
    const Vec2 allowed = Inside(Range(), wanted);
    // The part of `wanted` beyond the range is the pull; elastic content follows it in part, other
    // content stops at the end.
    MoveContentTo(elastic ? allowed + Give(wanted - allowed, View().Size()) : allowed);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
    if (draggingFinger == pointer.finger) draggingFinger.reset();
}

void ScrollView::OnScroll(const PointerEvent& pointer) {
    if (!content) return;
    // Most wheels turn one way only, which must serve a sideways list too.
    const Vec2 notches = vertical ? pointer.delta : Vec2(pointer.delta.x - pointer.delta.y, 0);
    // Kept inside the range even for elastic content, so the wheel causes no spring back.
    MoveContentTo(Inside(Range(), content->AnchoredPosition() - notches * UNITS_PER_NOTCH));
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = frame::UnscaledDelta();
    // The velocity below is divided by the seconds, so a frame without length is skipped.
    if (!content || seconds <= 0) return;
    if (!IsDragging()) {
        Glide(seconds);
    } else if (inertia) {
        // Smoothed over several frames, so one uneven frame before the release does not decide the
        // glide. At 60 frames a second the weight is 20 / 60, a third of the difference.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * SPEED_TRACKING);
    }
    const Vec2 position = content->AnchoredPosition();
    // Must come after the velocity, which still needs the previous frame's position.
    if (std::exchange(lastPosition, position) != position) scrolled.Fire(NormalizedPosition());
}

void ScrollView::OnDisable() {
    // With no finger held, later notices of the same drag are ignored.
    draggingFinger.reset();
    StopMovement();
}

Rect ScrollView::Range() const {
    const Node& node = content->Owner();
    const Rect view = View().Area();
    const Vec2 size = content->Size() * Vec2(node.LocalScale());
    // Content smaller than the view counts as filling it, and so rests where its pivot says.
    const Vec2 spare = glm::max(size - view.Size(), 0.0f);
    // The content's lower-left corner in the view's space; where the content is longer than the
    // view, view size plus spare is just its own size.
    const Vec2 corner = Vec2(node.LocalPosition()) - (view.Size() + spare) * content->Pivot();
    // The anchored position that would bring that corner to the view's. Content 300 wide in a view
    // of 100 can go from there 200 further left.
    const Vec2 highest = content->AnchoredPosition() + view.Min() - corner;
    return {highest.x - spare.x, highest.y - spare.y, spare.x, spare.y};
}

void ScrollView::MoveContentTo(Vec2 position) {
    const Vec2 current = content->AnchoredPosition();
    // A locked axis keeps its present position, whatever the caller asks for.
    const Vec2 next(horizontal ? position.x : current.x, vertical ? position.y : current.y);
    if (next != current) content->SetAnchoredPosition(next);
}

void ScrollView::Glide(float seconds) {
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    const Vec2 rest = Inside(range, position);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        // The axes are handled separately: one may spring back from beyond its end while the other
        // glides. SmoothDamp gets the speed by reference, so the pull back starts from the gliding
        // speed.
        if (std::abs(position[axis] - rest[axis]) > CLOSE_ENOUGH) {
            position[axis] = SmoothDamp(position[axis], rest[axis], speed, SPRING_SECONDS, seconds);
            continue;
        }
        // The power makes the decay independent of the frame rate: 1000 units per second become
        // 100 after one second, in however many frames.
        speed = inertia && std::abs(speed) > SLOWEST_GLIDE ? speed * std::pow(SPEED_KEPT, seconds) : 0;
        // Starting from `rest` also removes the last overshoot of up to CLOSE_ENOUGH.
        position[axis] = rest[axis] + speed * seconds;
    }
    if (!elastic) {
        const Vec2 allowed = Inside(range, position);
        // An axis that was clamped compares unequal and has its speed multiplied by 0; the other
        // keeps its speed.
        velocity *= Vec2(glm::equal(allowed, position));
        position = allowed;
    }
    MoveContentTo(position);
}
