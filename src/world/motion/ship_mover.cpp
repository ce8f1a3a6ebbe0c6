/*
 * Sails a node back and forth between minX and maxX, at a speed redrawn now and then. A due change
 * waits until the picture is out of view, so it does not show; turning at the bounds happens in
 * view too. Without a renderer the node counts as unseen.
 */
#include "world/motion/ship_mover.h"

#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/render/renderer.h"

namespace {

constexpr float STEPS_PER_SECOND = 60;

}  // namespace

void ShipMover::Describe(Type<ShipMover>& type) {
    type.Field("minX", &ShipMover::minX)
        .Field("maxX", &ShipMover::maxX)
        .Field("switchSpeedAfterTime", &ShipMover::switchSpeedAfterTime)
        .Field("speeds", &ShipMover::speeds)
        .Field("timeUntilSwitch", &ShipMover::timeUntilSwitch)
        .Field("currentSpeed", &ShipMover::currentSpeed);
}

void ShipMover::OnStart() {
    picture = Owner().GetInChildren<Renderer>();
}

void ShipMover::OnFrame() {
    if (timeUntilSwitch > 0) timeUntilSwitch -= frame::Delta();
    if (timeUntilSwitch <= 0 && !(picture && picture->IsVisible())) {
        ChooseNewTimer();
        ChooseNewSpeed();
        CheckOrientation();
    }
    Vec3 position = Owner().LocalPosition();
    // The sign test keeps a ship beyond a bound from turning again while it heads back.
    if ((position.x >= maxX && currentSpeed > 0) || (position.x <= minX && currentSpeed < 0)) {
        currentSpeed = -currentSpeed;
        CheckOrientation();
    }
    // Speed is counted per sixtieth of a second, so 0.02 moves 1.2 units per second.
    position.x += currentSpeed * STEPS_PER_SECOND * frame::Delta();
    Owner().SetLocalPosition(position);
}

void ShipMover::ChooseNewTimer() {
    if (!switchSpeedAfterTime.empty()) timeUntilSwitch = rng::Pick(switchSpeedAfterTime);
}

void ShipMover::ChooseNewSpeed() {
    if (!speeds.empty()) currentSpeed = rng::Pick(speeds);
}

void ShipMover::CheckOrientation() {
    const Vec3 scale = Owner().LocalScale();
    // Speed and x scale must have opposite signs: speed 2 with scale 1 becomes scale -1, and a
    // speed of 0 flips nothing.
    if (currentSpeed * scale.x > 0) Owner().SetLocalScale({-scale.x, scale.y, scale.z});
}
