/*
 * Moves an image by the pointer's steps and, when the drag ends, sends it to an edge of its
 * parent. OnDrag keeps the last pointer position, SnapToEdge picks the edge, and Adhere places the
 * image and then fires that edge's event.
 */
#include "shell/layout/floating_image.h"

#include "engine/ui/input_field.h"
#include "engine/ui/ui_rect.h"

namespace YUVEX::MODULE {

void FloatingImage::Describe(Type<FloatingImage>& type) {
    type.Base<UiImage>()
        .Field("LeftTex", &FloatingImage::LeftTex)
        .Field("RightTex", &FloatingImage::RightTex)
        .Field("UpTex", &FloatingImage::UpTex)
        .Field("DownTex", &FloatingImage::DownTex);
}

void FloatingImage::OnDrag(const PointerEvent& pointer) {
    // The first notice of a drag only marks where it began.
    if (lastMousePos != Vec2(0)) {
        UiRect& rect = UiRect::Of(Owner());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + pointer.position - lastMousePos);
    }
    lastMousePos = pointer.position;
}

void FloatingImage::OnEndDrag(const PointerEvent& /*pointer*/) {
    // Zero is what OnDrag takes for a drag not yet begun; a position left over would make the next
    // drag start with a jump.
    lastMousePos = Vec2(0);
    SnapToEdge();
}

void FloatingImage::SnapToEdge() {
    const Node* parent = Owner().Parent();
    const UiRect* parentRect = parent ? parent->Get<UiRect>() : nullptr;
    if (!parentRect) return;
    const Vec2 half = Vec2(parentRect->Width(), parentRect->Height()) / 2.0f;
    const Vec2 at = UiRect::Of(Owner()).AnchoredPosition();
    const bool left = at.x <= 0;
    const bool down = at.y <= 0;
    const Vec2 across{left ? -half.x : half.x, at.y};
    const Vec2 upright{at.x, down ? -half.y : half.y};
    // In a parent of 800 by 600, an image at (300, -100) is 100 from the right edge and 200 from
    // the lower one, so it goes right. A tie goes to the side.
    if (glm::distance(across, at) <= glm::distance(upright, at)) {
        StartRoutine(Adhere(across, left ? OnAdhereLeft : OnAdhereRight));
    } else {
        StartRoutine(Adhere(upright, down ? OnAdhereDown : OnAdhereUp));
    }
}

// The event is held by reference across the wait, so it must be a member of this component, not a
// temporary.
Routine FloatingImage::Adhere(Vec2 place, const Event<Node&>& adhered) {
    co_await NextFrame();
    UiRect::Of(Owner()).SetAnchoredPosition(place);
    adhered.Fire(Owner());
}

void FocusInputFields::Describe(Type<FocusInputFields>& /*type*/) {}

void FocusInputFields::OnEnable() {
    if (!inputField) inputField = Owner().Get<InputField>();
}

void FocusInputFields::OnSelect() {
    if (inputField) inputField->SetText("");
}

}  // namespace YUVEX::MODULE
