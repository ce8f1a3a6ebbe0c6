/*
 * Gives each ball a random picture and drops it back into its pit when it strays. A ball returns
 * either after a countdown in OnFrame, if returnAutomatically is set, or at once when it leaves
 * its area.
 */
#include "creatures/toys/ball_pit/ball_pit_ball.h"

#include "engine/core/frame.h"
#include "engine/core/rng.h"

namespace {

constexpr float STRAY_DISTANCE = 3;
constexpr float STRAY_SECONDS = 3;
constexpr float STRAY_SECONDS_SPREAD = 0.2f;
constexpr float DROP_HEIGHT = 2;
constexpr float DROP_SPREAD = 0.5f;

}  // namespace

void BallPitBall::Describe(Type<BallPitBall>& type) {
    type.Field("rb", &BallPitBall::rb)
        .Field("shadow", &BallPitBall::shadow)
        .Field("picture", &BallPitBall::picture)
        .Field("sprites", &BallPitBall::sprites)
        .Field("pictureOffsets", &BallPitBall::pictureOffsets)
        .Watch("pit", &BallPitBall::pit);
}

void BallPitBall::OnStart() {
    picture->sprite = rng::Pick(sprites);
    // The offsets are used in turn: with 3 of them, ball 7 gets number 1. The list must not be
    // empty.
    picture->Owner().SetLocalPosition(pictureOffsets.at(index % pictureOffsets.size()));
    timeOffset = rng::Real(-STRAY_SECONDS_SPREAD, STRAY_SECONDS_SPREAD);
    returnTimer = STRAY_SECONDS + timeOffset;
}

void BallPitBall::OnFrame() {
    if (!returnAutomatically || !pit || glm::distance(Owner().Position(), pit->Position()) <= STRAY_DISTANCE) return;
    // Runs only while the ball is far off; one that rolls back by itself keeps the time it had
    // left.
    returnTimer -= frame::Delta();
    if (returnTimer > 0) return;
    returnTimer = STRAY_SECONDS + timeOffset;
    ReturnToPit();
}

void BallPitBall::OnTriggerEnd(Collider& other) {
    if (area == &other.Owner()) ReturnToPit();
}

void BallPitBall::ReturnToPit() {
    Owner().SetPosition(pit->Position() + Vec3(rng::Real(-DROP_SPREAD, DROP_SPREAD), DROP_HEIGHT, 0));
    // Otherwise it would fall in with the speed that carried it out.
    rb->SetVelocity(Vec3(0));
}
