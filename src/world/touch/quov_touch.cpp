/*
 * Turns a finger's screen position into a world position at each update. The swipe test runs once,
 * at the first update more than 0.05 seconds after the press, and goes by the distance moved in
 * the world.
 */
#include "world/touch/quov_touch.h"

#include "engine/core/frame.h"
#include "engine/render/camera.h"

namespace {

constexpr double SWIPE_TEST_DELAY = 0.05;
constexpr float SWIPE_DISTANCE_THRESHOLD = 0.2f;

}  // namespace

QuovTouch::QuovTouch(const Touch& touch, Camera* camera) : touch(touch), camSpace(camera), startTime(frame::Time()) {
    UpdatePosition();
    startPos = pos;
}

QuovTouch::QuovTouch(Vec2 screenPoint, Camera* camera) : QuovTouch(Touch{.position = screenPoint}, camera) {}

void QuovTouch::UpdatePosition() {
    if (!camSpace) return;
    screenPos = touch.position;
    pos = camSpace->ScreenToWorld(screenPos);
    if (startPos == Vec3(0)) return;
    if (!swipeTested && frame::Time() - startTime > SWIPE_TEST_DELAY) TestSwipe();
    prevPos = screenPos;
}

void QuovTouch::TestSwipe() {
    swipeTested = true;
    swipeDistance = glm::distance(Vec2(startPos), Vec2(pos));
    if (swipeDistance < SWIPE_DISTANCE_THRESHOLD) return;
    // `prevPos` still holds the last update's point, since `UpdatePosition` overwrites it after
    // the test. The direction is thus that of the latest step, reversed.
    swipeDirection = Normalized(prevPos - screenPos);
    gesture = TouchGesture::Swipe;
}
