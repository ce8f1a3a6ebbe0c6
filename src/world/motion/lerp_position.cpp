/*
 * Sends obj from startPos toward a random point and back, choosing a fresh point after each pulse.
 * StartWithDelay stores the state that follows the wait, but StartDelayedLerp acts only on Random.
 */
#include "world/motion/lerp_position.h"

#include "engine/core/rng.h"
#include "engine/ui/ui_rect.h"

void LerpPosition::Describe(Type<LerpPosition>& type) {
    DescribePulse(type);
    type.Field("startPos", &LerpPosition::startPos)
        .Field("endPos", &LerpPosition::endPos)
        .Field("bounds", &LerpPosition::bounds)
        .Field("obj", &LerpPosition::obj)
        .Field("lerpSpeed", &LerpPosition::lerpSpeed)
        .Field("lerpState", &LerpPosition::lerpState)
        .Field("nextLerpState", &LerpPosition::nextLerpState);
}

void LerpPosition::StartWithDelay(float delay, LerpPositionState next) {
    Delay(delay);
    lerpState = LerpPositionState::Delay;
    nextLerpState = next;
}

void LerpPosition::StartRandomLerp() {
    const Vec2 reach = bounds->Size() / 2.0f;
    // A rectangle of 200 by 100 gives x from -100 to 100 and y from -50 to 50.
    endPos = {rng::Real(-reach.x, reach.x), rng::Real(-reach.y, reach.y), 0};
    lerpState = LerpPositionState::Random;
}

void LerpPosition::StartDelayedLerp() {
    if (nextLerpState == LerpPositionState::Random) StartRandomLerp();
}

void LerpPosition::OnFrame() {
    if (lerpState == LerpPositionState::Random) {
        if (Advance(lerpSpeed)) StartRandomLerp();
        // Advance has already rewound the clock when a new point is chosen, so by default the
        // blend restarts near 0 and obj does not jump.
        if (!IsUsedUp()) obj->SetLocalPosition(Lerp(startPos, endPos, Blend()));
    } else if (lerpState == LerpPositionState::Delay && AdvanceDelay()) {
        StartDelayedLerp();
    }
}
