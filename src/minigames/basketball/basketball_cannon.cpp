/*
 * Loads a waiting creature, lets the player aim, and fires it. A trigger hands over a creature
 * that is ready; `OnFrame` then advances the hop into the barrel and, once it is loaded, the
 * aiming, until the end of a touch fires. `ball` has to stay set from loading to the shot, because
 * the hop and the aiming use it on the strength of `state` alone. The dotted line and the shot
 * read the same muzzle velocity, so a change to one must keep the other in step.
 */
#include "minigames/basketball/basketball_cannon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/frame.h"
#include "engine/physics/3d/physics.h"
#include "engine/scene/template.h"
#include "minigames/basketball/basketball_ball.h"
#include "minigames/basketball/basketball_game_controller.h"
#include "minigames/basketball/camera_shake.h"
#include "world/audio/sound_controller.h"
#include "world/motion/lerp_scale.h"

namespace {

/// The dots lie in front of everything else on the court.
constexpr float DOT_DEPTH = -2;
/// A barrel exactly upright would drop the creature back into it.
constexpr float UPRIGHT_NUDGE = 0.5f;
constexpr float TOUCH_REACH = 10;
// Hops per second, so one hop takes about 0.67 seconds.
constexpr float HOP_SPEED = 1.5f;

/// Two rounds bring the muzzle, which turns with the barrel, close enough for the line to meet the finger.
constexpr int AIM_ROUNDS = 2;

/// Degrees from upright, counter-clockwise, of the steeper throw at `speed` that falls through `reach` (from where it
/// leaves), or of the throw that comes closest when it is too far: a child points at the basket and the creature drops
/// into it from above.
float ThrowAngle(Vec2 reach, float speed, float gravity) {
    // Solves for the launch angle; adding the root rather than subtracting it picks the steeper of
    // the two throws. At speed 10 and gravity 10, a reach of (5, 0) gives a `room` of 7500 and a
    // lift of 75 degrees, so the result is -15. A negative `room` means out of range and counts as
    // 0.
    const float across = std::abs(reach.x);
    const float speed2 = speed * speed;
    const float room = speed2 * speed2 - gravity * (gravity * across * across + 2 * reach.y * speed2);
    const float lift = std::atan2(speed2 + std::sqrt(std::max(room, 0.0f)), gravity * across);
    const float fromUpright = 90 - glm::degrees(lift);
    return reach.x > 0 ? -fromUpright : fromUpright;
}

}  // namespace

// `t` is not clamped here, so callers have to do it. At a height of 2 and `t` = 0.25 the rise is 2
// - 0.5 = 1.5.
Vec3 Parabola(Vec3 start, Vec3 end, float height, float t) {
    Vec3 at = LerpUnclamped(start, end, t);
    at.y += 4 * height * t - 4 * height * t * t;
    return at;
}

// A lean to the negative side comes back as a value below 360, not below zero. With limits of -60
// and 60, -70 becomes 290 and is held at 300, while 70 is held at 60. Only one turn is added, so
// `angle` must not be under -360.
float ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

void BasketballCannon::Describe(Type<BasketballCannon>& type) {
    type.Field("toySnapPosition", &BasketballCannon::toySnapPosition)
        .Field("pivotRotTransform", &BasketballCannon::pivotRotTransform)
        .Field("shootFx", &BasketballCannon::shootFx)
        .Field("trajectoryPoints", &BasketballCannon::trajectoryPoints)
        .Field("trajectoryObj", &BasketballCannon::trajectoryObj)
        .Field("cameraShake", &BasketballCannon::cameraShake)
        .Field("lerpScale", &BasketballCannon::lerpScale)
        .Field("controlType", &BasketballCannon::controlType)
        .Field("smoothTime", &BasketballCannon::smoothTime)
        .Field("jumpHeight", &BasketballCannon::jumpHeight)
        .Field("shootForce", &BasketballCannon::shootForce)
        .Field("minAngle", &BasketballCannon::minAngle)
        .Field("maxAngle", &BasketballCannon::maxAngle)
        .Field("dotScale", &BasketballCannon::dotScale)
        .Watch("state", &BasketballCannon::state)
        .Watch("jumpState", &BasketballCannon::jumpState)
        .Watch("angle", &BasketballCannon::Angle)
        .Watch("dragging", &BasketballCannon::dragging)
        .Check(&BasketballCannon::CheckDots);
}

// The last dot that `DrawTajectory` places is 57 / 3 = 19, so 20 dots are enough.
void BasketballCannon::CheckDots() const {
    if (trajectoryPoints.size() < DOTS) throw DataError(fmt::format("the dotted line needs {} dots", DOTS));
}

void BasketballCannon::OnCreate() {
    for (int index = 0; index < FIRST_DOT; ++index) trajectoryPoints[index]->SetActive(false);
    trajectoryObj->SetActive(false);
}

float BasketballCannon::Angle() const {
    return DeltaAngle(0, pivotRotTransform->LocalAngle());
}

Vec3 BasketballCannon::MuzzlePosition() const {
    return toySnapPosition->Position();
}

Vec3 BasketballCannon::MuzzleVelocity() const {
    return Normalized(Vec3(pivotRotTransform->Rotation() * Vec3(0, 1, 0))) * shootForce;
}

// A touch that begins during the hop is dropped, so it neither aims nor fires once the creature is
// loaded.
void BasketballCannon::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    if (state != ToyState::Equipped || BasketballGameController::instance->State() != BasketballGameState::Gameplay) {
        return;
    }
    touch = std::move(newTouch);
    dragging = true;
}

// Loading

void BasketballCannon::OnTriggerBegin(Collider& other) {
    if (state != ToyState::Empty || BasketballGameController::instance->State() != BasketballGameState::Gameplay)
        return;
    BasketballBall* newcomer = other.Owner().GetInParents<BasketballBall>();
    if (newcomer && newcomer->IsReady()) BeginEquip(*newcomer);
}

void BasketballCannon::BeginEquip(BasketballBall& newcomer) {
    ball = &newcomer;
    newcomer.EnterCannon();
    startPos = newcomer.Owner().Position();
    jumpTime = 0;
    jumpState = JumpState::Start;
    state = ToyState::Equipping;
    SoundController::instance->PlaySound(Sounds::AnimalJump);
}

void BasketballCannon::OnFrame() {
    if (state == ToyState::Equipping) {
        // Repeated each frame, as a ground contact during the hop would show the shadow again
        // through `Land`.
        if (ball) ball->ShowShadow(false);
        Equiping();
    } else if (state == ToyState::Equipped) {
        EquipedUpdate();
    }
}

void BasketballCannon::Equiping() {
    switch (jumpState) {
        case JumpState::Start: jumpState = JumpState::InAir; break;
        case JumpState::InAir:
            if (AnimateFromTo(toySnapPosition->Position(), toySnapPosition->Angle())) {
                HoldBall();
                jumpState = JumpState::End;
            }
            break;
        case JumpState::End: EndEquip(); break;
        case JumpState::Neutral: break;
    }
}

// The turn is eased and may not be finished when the hop is; `HoldBall` then sets it exactly.
bool BasketballCannon::AnimateFromTo(Vec3 to, float angle) {
    jumpTime += HOP_SPEED * frame::Delta();
    Node& body = ball->Owner();
    body.SetPosition(Parabola(startPos, to, jumpHeight, std::min(jumpTime, 1.0f)));
    const float now = body.Angle();
    body.SetAngle(SmoothDamp(now, now + DeltaAngle(now, angle), smoothAngleVelocity, smoothTime, frame::Delta()));
    return jumpTime >= 1;
}

void BasketballCannon::EndEquip() {
    state = ToyState::Equipped;
    // The dots are placed before they are shown, or they would appear at their old positions.
    DrawTajectory();
    trajectoryObj->SetActive(true);
}

// Aiming

void BasketballCannon::EquipedUpdate() {
    if (controlType == ControllType::UserButtonClick) {
        if (touch && touch->HasEnded()) {
            touch = nullptr;
            // Firing clears `ball`, so this has to return before `HoldBall` below uses it.
            return EndRemove();
        }
        lerpTimer += frame::Delta();
        if (lerpTimer > 8) lerpTimer = 0;
        // Sweeps from -50 to -10 and back in 8 seconds: at 4 seconds `PingPong` gives 1, and 1 *
        // 40 - 50 = -10.
        pivotRotTransform->SetLocalAngle(PingPong(0.25f * lerpTimer, 1) * 40 - 50);
    } else {
        if (!dragging) return DrawTajectory();
        if (touch->HasEnded()) {
            dragging = false;
            touch = nullptr;
            return EndRemove();
        }
        Aim();
    }
    HoldBall();
    DrawTajectory();
}

// The muzzle moves as the barrel turns, so the angle depends on itself. The first guess throws
// from the pivot, and each round throws again from where the muzzle would be at the previous
// guess. The finger is held within 10 units of the pivot on each axis, and the result within the
// barrel's limits.
float BasketballCannon::AngleToward(Vec3 finger) const {
    const Vec3 pivot = pivotRotTransform->Position();
    const Vec3 at = pivot + glm::clamp(finger - pivot, Vec3(-TOUCH_REACH), Vec3(TOUCH_REACH));
    const float gravity = std::max(-physics::Gravity().y, 0.01f);
    const float muzzle = glm::length(Vec2(MuzzlePosition() - pivot));
    float angle = ThrowAngle(Vec2(at - pivot), shootForce, gravity);
    for (int round = 0; round < AIM_ROUNDS; ++round) {
        const Vec2 from = Vec2(pivot) + Rotated(Vec2(0, muzzle), angle);
        angle = ThrowAngle(Vec2(at) - from, shootForce, gravity);
    }
    return std::clamp(angle, minAngle, maxAngle);
}

void BasketballCannon::Aim() {
    const float now = pivotRotTransform->LocalAngle();
    // Takes the short way round: from 350 to -20 the difference is -10, not -370.
    const float wanted = now + DeltaAngle(now, AngleToward(touch->pos));
    const float angle = SmoothDamp(now, wanted, rotationVelocity, smoothTime, frame::Delta());
    pivotRotTransform->SetLocalAngle(ClampAngle(angle, minAngle, maxAngle));
}

void BasketballCannon::HoldBall() {
    ball->Owner().SetPosition(toySnapPosition->Position());
    ball->Owner().SetRotation(toySnapPosition->Rotation());
}

void BasketballCannon::DrawTajectory() {
    // Stepped as the physics steps a flying body, so the creature flies through every dot.
    const float step = frame::PHYSICS_STEP;
    const Vec3 gravity = physics::Gravity();
    Vec3 at = MuzzlePosition();
    Vec3 velocity = MuzzleVelocity();
    for (int index = 0; index < STEPS; ++index) {
        // Velocity changes before position; the other order would put the dots above the flight.
        velocity += gravity * step;
        at += velocity * step;
        // Steps 6, 9 and so on up to 57 place dots 2 to 19. `OnCreate` hides the two before them,
        // nearest the muzzle.
        if (index < 5 || index % 3 != 0) continue;
        Node& dot = *trajectoryPoints[index / 3];
        dot.SetPosition({at.x, at.y, DOT_DEPTH});
        dot.SetLocalScale(dotScale);
    }
}

// Firing

void BasketballCannon::EndRemove() {
    if (shootFx) Instantiate(shootFx, &*toySnapPosition);
    if (state != ToyState::Equipped) return;
    if (lerpScale) lerpScale->StartLerp();
    if (cameraShake) cameraShake->shakeDuration = shakeDuration;
    trajectoryObj->SetActive(false);
    state = ToyState::Empty;
    // Has to come before the velocity is read below, so that the shot leaves along the nudged
    // barrel.
    if (pivotRotTransform->LocalAngle() == 0) pivotRotTransform->SetLocalAngle(UPRIGHT_NUDGE);
    // This takes the creature out of `Ready`, so the trigger does not load it again while it is
    // still inside and the cannon is already empty.
    ball->ShootFromCannon(MuzzleVelocity());
    ball = nullptr;
    SoundController::instance->PlaySound(Sounds::CannonShoot);
    const auto& shotFx = BasketballGameController::instance->cannonShotFX;
    const Vec3 muzzle = MuzzlePosition();
    if (shotFx) Instantiate(shotFx, Vec3(muzzle.x, muzzle.y, 0));
}
