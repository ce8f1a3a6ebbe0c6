/*
 * Each frame eases the owner's local angle toward a shared target, which a timer replaces with a
 * random angle every `smoothTime` seconds and a push can replace in between.
 */
#include "minigames/basketball/basket_net_anim_control.h"

#include "engine/core/frame.h"
#include "engine/core/rng.h"

namespace {

/// A net swung further would leave its rim.
constexpr float MAX_SWING = 18;

}  // namespace

void BasketNetAnimControl::Describe(Type<BasketNetAnimControl>& type) {
    type.Field("rotation", &BasketNetAnimControl::rotation)
        .Field("smoothTime", &BasketNetAnimControl::smoothTime)
        .Watch("finalRotation", &BasketNetAnimControl::finalRotation);
}

void BasketNetAnimControl::OnStart() {
    targetAngle = rotation;
}

// Takes the slope of the push, held to 18 degrees either way: a push of (1, -5) gives about 11.
void BasketNetAnimControl::Direction(Vec2 push) {
    const Vec2 up = -push * 3.0f;
    targetAngle = Clamp(glm::degrees(std::atan2(-up.x, up.y)), -MAX_SWING, MAX_SWING);
}

void BasketNetAnimControl::OnFrame() {
    const float now = DeltaAngle(0, Owner().LocalAngle());
    Owner().SetLocalAngle(
        SmoothDamp(now, now + DeltaAngle(now, targetAngle), smoothAngleVelocity, smoothTime, frame::Delta()));
    // Pushes do not restart this timer, so a push steers the net only until the next random pick.
    timer += frame::Delta();
    if (timer < smoothTime) return;
    timer = 0;
    finalRotation = -(rotation + static_cast<float>(rng::Int(-2, 3)));
    targetAngle = finalRotation;
}
