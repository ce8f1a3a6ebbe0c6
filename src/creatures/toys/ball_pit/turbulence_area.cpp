/*
 * Pushes each ball in the trigger with a force taken from noise, while isActive is set.
 */
#include "creatures/toys/ball_pit/turbulence_area.h"

#include "creatures/toys/ball_pit/ball_pit_ball.h"
#include "engine/core/frame.h"

void TurbulenceArea::Describe(Type<TurbulenceArea>& type) {
    type.Field("force", &TurbulenceArea::force)
        .Field("minYForce", &TurbulenceArea::minYForce)
        .Field("xForceCof", &TurbulenceArea::xForceCof)
        .Field("yForceCof", &TurbulenceArea::yForceCof)
        .Watch("isActive", &TurbulenceArea::isActive);
}

Vec3 TurbulenceArea::CalculateForce(int index) const {
    // The ball's number shifts it along the noise, so the balls do not all move as one.
    const auto along = static_cast<float>(frame::Time() + index);
    const float gust = PerlinNoise(along, along);
    // With force.x 4 and xForceCof 0.5, a gust of 0.75 pushes by 2 and one of 0.25 by -2.
    return {force.x * (gust - xForceCof) * 2, std::max(minYForce, force.y * gust / yForceCof), 0};
}

void TurbulenceArea::OnTriggerStay(Collider& other) {
    if (!isActive) return;
    if (const auto* ball = other.Owner().Get<BallPitBall>()) ball->rb->AddForce(CalculateForce(ball->index));
}
