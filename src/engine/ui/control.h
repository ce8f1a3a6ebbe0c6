#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// Base of what answers a press. While pressed it is drawn darker and squashed, with everything below its node.
/// That happens in drawing alone: the node's scale, the graphics' colours and the area that takes touches stay.
class Control : public Component, public IPressListener {
public:
    static void Describe(Type<Control>& type);

    bool interactable = true;
    Color pressedColor{0.92f, 0.9f, 0.94f, 1};
    Color disabledColor{0.74f, 0.72f, 0.78f, 1};
    /// The share of its size that it loses while pressed; a large control loses less.
    float squash = 0.1f;

    /// Running, `interactable`, and not below a `CanvasGroup` that is not.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    /// For the canvas.
    Color FeedbackTint() const;
    float FeedbackScale() const;

protected:
    void OnDisable() override;

private:
    void SetPressed(bool down);
    /// 0 at rest and 1 when held; it swings below 0 after a release.
    float Depth() const;

    bool pressed = false;
    double changedAt = 0;
    float depthAtChange = 0;
};
