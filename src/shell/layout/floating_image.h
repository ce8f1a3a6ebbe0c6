#pragma once

#include "engine/core/event.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"

namespace YUVEX::MODULE {

/// An image that a finger drags about and that snaps to the nearest edge of its parent when let go.
class FloatingImage : public UiImage, public IDragListener {
public:
    static void Describe(Type<FloatingImage>& type);

    void OnBeginDrag(const PointerEvent& /*pointer*/) override {}
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    Event<Node&> OnAdhereLeft;
    Event<Node&> OnAdhereRight;
    Event<Node&> OnAdhereUp;
    Event<Node&> OnAdhereDown;
    std::shared_ptr<Sprite> LeftTex, RightTex, UpTex, DownTex;

private:
    void SnapToEdge();
    Routine Adhere(Vec2 place, const Event<Node&>& adhered);

    Vec2 lastMousePos{0};
};

/// Empties its input field when the field is chosen.
class FocusInputFields : public Component, public IFocusListener {
public:
    static void Describe(Type<FocusInputFields>& type);
    void OnSelect() override;

private:
    void OnEnable() override;

    Ref<InputField> inputField;
};

}  // namespace YUVEX::MODULE
