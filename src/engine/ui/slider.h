#pragma once

#include "engine/core/event.h"
#include "engine/scene/action_list.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

/// A value along a track, rising to the right or upwards. One that is not interactable is a progress bar; one with a
/// `handleSize` is a scroll bar.
class Slider : public Control, public IDragListener {
public:
    static void Describe(Type<Slider>& type);
    Slider();

    /// An action that takes an argument is given the new value.
    ActionList onChange;
    Event<float> changed;

    float GetValue() const { return value; }
    /// Keeps it between the limits. A change runs `onChange` and fires `changed`, as a drag does.
    void SetValue(float wanted);
    /// The share of the track that the handle spans; 0 for a handle of its own size.
    float HandleSize() const { return handleSize; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

private:
    void OnLoaded() override;
    void Show();
    int Axis() const { return vertical ? 1 : 0; }

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool vertical = false;
    float handleSize = 0;
    /// Stretched over its parent as far as the value; a filled image is filled that far instead.
    Ref<UiRect> fill;
    /// Runs along its parent, which is the track.
    Ref<UiRect> handle;
};
