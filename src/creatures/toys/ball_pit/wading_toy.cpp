/*
 * Walks a rider to and fro through a heap of balls, with small hops of its own accord and a bigger
 * jump after a tap. The derived toys call Wade each frame with a rider; it flies, waits to jump or
 * strides, and then places the rider from walkX and midairY. BeginRemove clears this state, so
 * that the next rider starts afresh.
 */
#include "creatures/toys/ball_pit/wading_toy.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/ball_pit/ball_pit_ball.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/physics/3d/physics.h"
#include "engine/scene/template.h"
#include "world/world.h"

namespace {

constexpr int BALLS_PER_ROW = 8;
constexpr Vec2 BALL_SPACING(0.2f, 0.4f);
constexpr float ROW_START = -1;
/// Balls that are exactly above each other would stay in towers.
constexpr float BALL_SCATTER = 0.05f;

constexpr float KICK_REACH = 1;
constexpr float LOW_JUMP_KICK = 0.5f;
constexpr float REST_AFTER_JUMP = 0.5f;
constexpr float BALLS_VOLUME = 0.8f;
constexpr float JUMP_VOLUME = 2;

float SecondsToNextHop() {
    return rng::Real(1, 3);
}

}  // namespace

void WadingToy::Describe(Type<WadingToy>& type) {
    type.Base<ToyBase>()
        .Field("ballTemplate", &WadingToy::ballTemplate)
        .Field("ballCount", &WadingToy::ballCount)
        .Field("ballForce", &WadingToy::ballForce)
        .Field("jumpVelocity", &WadingToy::jumpVelocity)
        .Field("lowJumpVelocity", &WadingToy::lowJumpVelocity)
        .Field("gravity", &WadingToy::gravity)
        .Field("normalWalkDistance", &WadingToy::normalWalkDistance)
        .Field("maskedWalkDistance", &WadingToy::maskedWalkDistance)
        .Watch("midair", &WadingToy::midair)
        .Watch("isLowJump", &WadingToy::isLowJump);
}

void WadingToy::CreateBalls(Vec3 bottom, Node& pit) {
    // The balls and the walls that hold them have a layer of their own, and are in no creature's way.
    physics::IgnoreLayers(layers::Named("PitBalls"), layers::DEFAULT);
    for (int index = 0; index < ballCount; ++index) {
        // Fills rows of 8 from the bottom up: ball 19 is in column 3 of row 2, so 0.6 along and
        // 0.8 up. The integer division gives the row.
        const Vec2 cell = Vec2(index % BALLS_PER_ROW, index / BALLS_PER_ROW) * BALL_SPACING;
        const Vec3 place = bottom + Vec3(ROW_START + cell.x + rng::Real(-BALL_SCATTER, BALL_SCATTER), cell.y, 0);
        auto& ball = Instantiate(ballTemplate, place, World::instance->gameParent.Get()).Require<BallPitBall>();
        ball.pit = pit;
        // Has to be set before the ball's OnStart, which chooses its picture offset by it.
        ball.index = index;
        balls.emplace_back(ball);
    }
}

void WadingToy::KickBalls() {
    const float strength = ballForce * (isLowJump ? LOW_JUMP_KICK : 1);
    // Random steps pass over some of the balls, so the heap does not jump as a block.
    for (size_t index = 0; index < balls.size(); index += rng::Int(1, 3)) {
        const Ref<BallPitBall>& ball = balls[index];
        // The reach is measured from the toy's own position, not from the rider.
        if (!ball || glm::distance(ball->Owner().Position(), Owner().Position()) > KICK_REACH) continue;
        ball->rb->AddImpulse(Normalized(Vec3{rng::Real(-1, 1), rng::Real(0.5f, 1), 0}) * strength);
    }
    PlaySound(Sounds::AnimalInBallPit, BALLS_VOLUME);
}

void WadingToy::OnTouch(std::shared_ptr<QuovTouch> touch) {
    ToyBase::OnTouch(std::move(touch));
    if (!IsEquipped()) return;
    if (!midair) PlayRiderIdle();
    // A tap in mid-air is kept too: the jump then follows half a second after the landing.
    triggerJump = true;
    // Each tap also starts the rider's time in the toy again.
    equipedTimer = 0;
}

void WadingToy::Wade(Vec3 origin, float left, float right) {
    // True just once for each rider, as BeginRemove clears the flag.
    if (!std::exchange(hadAnimal, true)) {
        Walk();
        lowJumpDelay = SecondsToNextHop();
    }
    if (midair) {
        Fly();
    } else if (triggerJump) {
        // This delay runs only while a jump is waiting, so a rider that was walking also pauses
        // before it leaps.
        jumpDelay -= frame::Delta();
        triggerJump = jumpDelay > 0;
        if (!triggerJump) Jump(jumpVelocity);
    } else {
        Stride(left, right);
    }

    const float stride = animal->DoesHatExist() ? maskedWalkDistance : normalWalkDistance;
    // walkX counts in strides, so a hat changes the width of the walk and not its timing: 0.5 is
    // 0.4 units with a stride of 0.8.
    animal->Owner().SetPosition(origin + Vec3(walkX * stride, midairY, 0));
    animal->Owner().SetAngle(0);
    equipedTimer += frame::Delta();
    // A ride whose time runs out in mid-air goes on until the landing.
    if (equipedTimer >= timeInToy && !midair) BeginRemove();
}

void WadingToy::Walk() {
    animal->PlayAnimation(Animations::WalkDirectionalRandom, true, walkDir > 0 ? Direction::Right : Direction::Left);
}

void WadingToy::Stride(float left, float right) {
    const float turningPoint = walkDir > 0 ? right : left;
    // Covers one stride a second, so from -1 to 1 takes two seconds. MoveTowards ends exactly on
    // its target, which makes the comparison below work.
    walkX = MoveTowards(walkX, turningPoint, frame::Delta());
    if (walkX == turningPoint) {
        walkDir = -walkDir;
        Walk();
        PlaySound(Sounds::BallPitWalk, BALLS_VOLUME);
    }
    lowJumpDelay -= frame::Delta();
    if (lowJumpDelay > 0) return;
    lowJumpDelay = SecondsToNextHop();
    // Makes KickBalls use half the force when this hop lands.
    isLowJump = true;
    Jump(lowJumpVelocity);
}

void WadingToy::Jump(float speed) {
    midair = true;
    velocity = speed;
    PlaySound(Sounds::AnimalJump, JUMP_VOLUME);
    PlaySound(Sounds::BallPitWalk, BALLS_VOLUME);
    animal->PlayAnimation(Animations::InTheAir, true);
}

void WadingToy::Fly() {
    midairY += velocity * frame::Delta();
    velocity += gravity * frame::Delta();
    // The test of velocity keeps a rider that is only just leaving the ground from landing at
    // once. Gravity has to be negative: with -10 and a speed of 3 it rises for 0.3 s and is down
    // after about 0.6 s.
    if (midairY > 0 || velocity > 0) return;
    midairY = 0;
    midair = false;
    jumpDelay = REST_AFTER_JUMP;
    // Landed may kick the balls, and the strength of the kick depends on isLowJump, so that flag
    // is cleared only afterwards.
    Landed();
    Walk();
    isLowJump = false;
}

void WadingToy::BeginRemove() {
    ToyBase::BeginRemove();
    hadAnimal = midair = isLowJump = triggerJump = false;
    walkX = midairY = 0;
    walkDir = 1;
    jumpDelay = REST_AFTER_JUMP;
}
