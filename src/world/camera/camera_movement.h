#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

/// Slides the room's camera sideways, and never lets it see past the room's ends.
class CameraMovement : public Component {
public:
    static void Describe(Type<CameraMovement>& type);

    /// The room follows that finger until it is lifted.
    void BeginDragging(std::shared_ptr<QuovTouch> newTouch);
    bool IsDragging() const { return touch != nullptr; }
    /// Moves by `x` or as far as the room allows, and answers `x` either way.
    float MovePosition(float x);
    /// Looks at that x, or as near to it as the room allows.
    void FocusOn(float x);
    /// One frame of scrolling for something held at that pixel: the nearer to the screen's edge, the faster.
    void ScrollAtEdges(float screenX);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// The finger's x in the world, from the camera.
    float GetMousePoint() const;

    Ref<Camera> camera;
    /// The one that drags, if any.
    std::shared_ptr<QuovTouch> touch;
    float last_x = 0;
};
