/*
 * Gives obstacles their random start and, for two kinds, their motion in each frame. `Init` draws
 * the random values and sets `initialized`; until then `OnFrame` moves nothing.
 */
#include "minigames/prototypes/flying/obstacle_initialization.h"

#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "minigames/prototypes/looped_curve.h"

void ObstacleInitialization::Describe(Type<ObstacleInitialization>& type) {
    type.Field("child", &ObstacleInitialization::child);
}

void ObstacleInitialization::Init() {
    TurnAtRandom();
}

void ObstacleInitialization::TurnAtRandom() {
    child->SetLocalRotation(FromEuler(Vec3(0, 0, rng::Real(0, 180))));
}

void RotatingObstacleInitialization::Describe(Type<RotatingObstacleInitialization>& type) {
    type.Base<ObstacleInitialization>().Watch("rotationSpeed", &RotatingObstacleInitialization::rotationSpeed);
}

// Replaces the base version, so it has to ask for the random turn itself; `SlidingObstacle::Init`
// does not, which keeps it upright.
void RotatingObstacleInitialization::Init() {
    TurnAtRandom();
    rotationSpeed = rng::Real(10, 30);
    initialized = true;
}

void RotatingObstacleInitialization::OnFrame() {
    if (initialized) child->Rotate(rotationSpeed * frame::Delta());
}

void SlidingObstacle::Describe(Type<SlidingObstacle>& type) {
    type.Base<ObstacleInitialization>()
        .Field("curve", &SlidingObstacle::curve)
        .Watch("slidingDistance", &SlidingObstacle::slidingDistance)
        .Watch("slidingSpeed", &SlidingObstacle::slidingSpeed);
}

void SlidingObstacle::Init() {
    slidingSpeed = rng::Real(0.2f, 1);
    slidingDistance = rng::Real(0.5f, 3);
    initialized = true;
}

void SlidingObstacle::OnFrame() {
    if (!initialized) return;
    timer += frame::Delta() * slidingSpeed;
    Vec3 at = Owner().LocalPosition();
    // A curve value of 0.5 stands still. With a distance of 2, a value of 0.75 climbs at 2 * 0.25
    // * 2 = 1 unit per second.
    at.y += slidingDistance * frame::Delta() * (LoopedCurve(curve, timer) - 0.5f) * 2;
    Owner().SetLocalPosition(at);
}
