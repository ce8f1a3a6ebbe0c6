/*
 * Turns a press into a tint and a scale worked out from the clock, with no step to run in each
 * frame. SetPressed notes the time and the depth reached so far, Depth makes a curve of them, and
 * both feedback functions read that curve.
 */
#include "engine/ui/control.h"

#include "engine/core/frame.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float SINK_RATE = 45;
constexpr float SETTLE_RATE = 10;
constexpr float WOBBLE_RADIANS_PER_SECOND = 28;
constexpr float SETTLE_SECONDS = 0.6f;
/// In canvas units, along the longer side.
constexpr float MOST_SHRINKAGE = 18;

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("pressedColor", &Control::pressedColor)
        .Field("disabledColor", &Control::disabledColor)
        .Field("squash", &Control::squash);
}

bool Control::IsInteractable() const {
    for (const Node* node = &Owner(); node; node = node->Parent()) {
        const CanvasGroup* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable && IsRunning();
}

void Control::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) SetPressed(true);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

Color Control::FeedbackTint() const {
    return IsInteractable() ? Lerp(Color::White(), pressedColor, Depth()) : disabledColor;
}

float Control::FeedbackScale() const {
    const float depth = Depth();
    if (depth == 0) return 1;
    const Vec2 size = UiRect::AreaOf(Owner()).Size();
    // With a squash of 0.1, a longer side of 100 loses 10 units, while one of 360 is held to 18, a
    // share of 0.05. The 1 keeps an empty rectangle from dividing by zero.
    return 1 - depth * std::min(squash, MOST_SHRINKAGE / std::max({size.x, size.y, 1.0f}));
}

void Control::OnDisable() {
    pressed = false;
    depthAtChange = 0;
}

void Control::SetPressed(bool down) {
    if (pressed == down) return;
    // Must come before the two lines below, as Depth reads what they change. A press in mid-wobble
    // then goes on from there without a jump.
    depthAtChange = Depth();
    changedAt = frame::RealTime();
    pressed = down;
}

float Control::Depth() const {
    const auto elapsed = static_cast<float>(frame::RealTime() - changedAt);
    if (pressed) return Lerp(1.0f, depthAtChange, std::exp(-SINK_RATE * elapsed));
    if (elapsed > SETTLE_SECONDS) return 0;
    return depthAtChange * std::exp(-SETTLE_RATE * elapsed) * std::cos(WOBBLE_RADIANS_PER_SECOND * elapsed);
}
