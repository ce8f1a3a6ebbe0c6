#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/platform/input_state.h"

class Camera;

enum class TouchGesture { None, Swipe };

/// One finger from press to release. The touch router keeps it up to date, and what was touched may hold on to it.
class QuovTouch {
public:
    QuovTouch(const Touch& touch, Camera* camera);
    /// For a point with no finger behind it; whoever makes it sets its phase.
    QuovTouch(Vec2 screenPoint, Camera* camera);

    /// Follows `touch`, and once, shortly after the press, decides whether this is a swipe.
    void UpdatePosition();
    bool HasEnded() const { return touch.phase == TouchPhase::Ended; }

    Touch touch;
    Ref<Camera> camSpace;
    /// In the world.
    Vec3 pos;
    Vec3 startPos;
    /// In pixels.
    Vec2 screenPos;
    Vec2 prevPos;
    /// Until the router has seen the touch end.
    bool active = true;

    TouchGesture gesture = TouchGesture::None;
    /// Points back along the swipe.
    Vec2 swipeDirection;
    float swipeDistance = 0;

private:
    void TestSwipe();

    double startTime;
    bool swipeTested = false;
};

/// A component that takes the touches which begin on its node, or on a node below it.
class ITouchable {
public:
    virtual void OnTouch(std::shared_ptr<QuovTouch> touch) = 0;

protected:
    ~ITouchable() = default;
};
