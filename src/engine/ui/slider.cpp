/*
 * Turns presses and drags along a track into a value between two limits, and shows that value by
 * moving anchors or filling an image. Pointer input goes through `OnDrag` into `SetValue`, which
 * stores the value, redraws the parts and then tells the listeners. Loading takes a shorter path
 * that clamps and shows the value but tells nobody.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui_image.h"

namespace {

void AnchorAlong(UiRect& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("vertical", &Slider::vertical)
        .Field("handleSize", &Slider::handleSize)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onChange", &Slider::onChange);
}

Slider::Slider() {
    squash = 0;
    disabledColor = Color::White();
}

void Slider::SetValue(float wanted) {
    wanted = Clamp(wanted, minValue, maxValue);
    // The new value is stored before listeners run, so a listener that sets the same value again
    // ends here.
    if (std::exchange(value, wanted) == wanted) return;
    Show();
    onChange.Run(Owner(), wanted);
    changed.Fire(wanted);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsInteractable()) return;
    const UiRect& track = UiRect::Of(handle ? *handle->Owner().Parent() : Owner());
    const int axis = Axis();
    // The ends are drawn in by half a handle so that its middle follows the finger. On a track of
    // 100 with `handleSize` 0.2, a press at 30 gives (30 - 10) / 80 = 0.25, and `Show` spans the
    // handle from 0.2 to 0.4.
    const float halfHandle = track.Size()[axis] * handleSize / 2;
    const float fraction = InverseLerp(track.Area().Min()[axis] + halfHandle, track.Area().Max()[axis] - halfHandle,
                                       track.ScreenToLocal(pointer.position)[axis]);
    SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::OnLoaded() {
    value = Clamp(value, minValue, maxValue);
    // The parts must have their own sizes before their anchors move.
    if (fill) UiRect::Of(fill->Owner());
    if (handle) UiRect::Of(handle->Owner());
    Show();
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (handle) {
        const float start = fraction * (1 - handleSize);
        AnchorAlong(*handle, Axis(), start, start + handleSize);
    }
    if (!fill) return;
    if (UiImage* image = fill->Owner().Get<UiImage>(); image && image->mode == UiImage::Mode::Filled) {
        image->fillAmount = fraction;
    } else {
        AnchorAlong(*fill, Axis(), 0, fraction);
    }
}
