/*
 * Drives a rally from one frame loop with two clocks: `jumpTimer` for the hop of the player whose
 * turn it is, `ballTimer` for the ball's flight. A hop carries the ball until it is hit, the hit
 * sends it to the other side, and the end of the hop passes the turn. `isOver` stops the hops and
 * is read by the seats, which then let their riders go. Once the ball is down and both seats are
 * empty, everything is reset for the next pair.
 */
#include "creatures/toys/pairs/toy_volley_ball.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/creature_effects.h"
#include "creatures/toys/pairs/toy_volley_ball_seat.h"
#include "engine/core/frame.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

namespace {

/// Of a hop, and so of the ball's flight from one hit to the next.
constexpr float TURN_SECONDS = 0.9f;
/// Into the hop.
constexpr float HIT_SECONDS = 0.08f;
constexpr float HIT_VOLUME = 2;
/// Above the server's hooves.
constexpr float SERVE_HEIGHT = 1;
constexpr float SPIN_DEGREES_PER_SECOND = 400;

}  // namespace

void ToyVolleyBall::Describe(Type<ToyVolleyBall>& type) {
    type.Field("seats", &ToyVolleyBall::seats)
        .Field("ball", &ToyVolleyBall::ball)
        .Field("net", &ToyVolleyBall::net)
        .Field("jumpHeight", &ToyVolleyBall::jumpHeight)
        .Field("offset", &ToyVolleyBall::offset)
        .Field("ballHeight", &ToyVolleyBall::ballHeight)
        .Field("jumpCount", &ToyVolleyBall::jumpCount)
        .Watch("side", &ToyVolleyBall::side)
        .Watch("jumpCounter", &ToyVolleyBall::jumpCounter)
        .Watch("isOver", &ToyVolleyBall::isOver);
}

void ToyVolleyBall::OnStart() {
    ballStartPos = ball->LocalPosition();
}

void ToyVolleyBall::OnTouch(std::shared_ptr<QuovTouch>) {
    AnswerTouch(*net, Sounds::Pop);
    // Once the rally is over a tap still jiggles the net, but cannot bring the rally back.
    if (isOver) return;
    jumpCounter = 0;
    for (const auto& seat : seats) seat->ProlongStay();
}

bool ToyVolleyBall::IsFull() const {
    return SeatOn(-1).IsEquipped() && SeatOn(1).IsEquipped();
}

void ToyVolleyBall::StopToyAnimation() {
    ball->SetPosition(SeatOn(-1).toySnapPosition->Position());
}

ToyVolleyBallSeat& ToyVolleyBall::SeatOn(int seatSide) const {
    return *seats.at(seatSide > 0 ? 1 : 0);
}

Vec3 ToyVolleyBall::HitPoint(int seatSide) const {
    const Vec3 hooves = SeatOn(seatSide).toySnapPosition->Position();
    // With `jumpHeight` and `offset` both 1, the ball is met 2 above the hooves. It keeps its own
    // depth.
    return {hooves.x, hooves.y + jumpHeight + offset, ball->Position().z};
}

void ToyVolleyBall::OnFrame() {
    if (!isOver && !IsFull()) return;
    if (!isOver) PerformJump();
    if (startVolleyBall) MoveBall();
    // A ball not yet hit counts as down, so a game broken off before the serve can still be reset.
    const bool isDown = !startVolleyBall || ball->LocalPosition().y <= ballStartPos.y;
    // A player that is still on its side has yet to learn that the game is over.
    if (isOver && isDown && !SeatOn(-1).IsEquipped() && !SeatOn(1).IsEquipped()) PutBallToRest();
}

void ToyVolleyBall::PerformJump() {
    ToyVolleyBallSeat& player = SeatOn(side);
    // Zero marks the first frame of a hop, so EndJump has to put the timer back to it.
    if (jumpTimer == 0) player.PlayMidAirAnimations();
    jumpTimer = std::min(jumpTimer + frame::Delta(), TURN_SECONDS);
    const float height = World::ParabolaHelper(jumpTimer / TURN_SECONDS, jumpHeight);
    player.animal->Owner().SetPosition(player.toySnapPosition->Position() + Vec3(0, height, 0));

    if (!startVolleyBall) Serve(height);
    // `isSwitched` allows one hit a hop. After a hit at 0.08 s, 0.82 s of this hop and 0.08 s of
    // the next remain, which gives the ball its 0.9 s of flight.
    if (!isSwitched && jumpTimer >= HIT_SECONDS) HitBall();
    if (jumpTimer >= TURN_SECONDS) EndJump();
}

void ToyVolleyBall::Serve(float height) {
    const Vec3 hooves = SeatOn(side).toySnapPosition->Position();
    ball->SetPosition({hooves.x, hooves.y + SERVE_HEIGHT + height, ball->Position().z});
}

void ToyVolleyBall::HitBall() {
    isSwitched = startVolleyBall = true;
    ballTimer = 0;
    ballSide = -side;
    SoundController::instance->PlaySound(Sounds::BallHit, HIT_VOLUME, true, Owner().Position().x);
}

void ToyVolleyBall::EndJump() {
    SeatOn(side).PlayLandedAnimations();
    jumpTimer = 0;
    isSwitched = false;
    side = -side;
    isOver = ++jumpCounter >= jumpCount;
}

// A ball that nobody hits falls on, straight down from the end of its arc.
void ToyVolleyBall::MoveBall() {
    ballTimer += frame::Delta();
    ball->SetPosition(World::Parabola(HitPoint(-ballSide), HitPoint(ballSide), ballHeight, ballTimer / TURN_SECONDS));
    // At 400 degrees a second, a flight of 0.9 s makes one full turn.
    ball->Rotate(-ballSide * SPIN_DEGREES_PER_SECOND * frame::Delta());
}

void ToyVolleyBall::PutBallToRest() {
    const Vec3 fallen = ball->LocalPosition();
    ball->SetLocalPosition({fallen.x, ballStartPos.y, fallen.z});
    // The side where the ball lies serves next: at a local x of -2 that is the left player.
    side = fallen.x < 0 ? -1 : 1;
    isOver = isSwitched = startVolleyBall = false;
    jumpTimer = 0;
    jumpCounter = 0;
}
