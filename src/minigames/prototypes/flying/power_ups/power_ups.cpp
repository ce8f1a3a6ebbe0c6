/*
 * Carries out what each collected power-up does. A life is given at once; the others start a timed
 * effect whose callbacks apply the change, keep it in force and undo it at the end. Those
 * callbacks run after the power-up is gone, so they capture copies of its fields and a `Ref` to
 * the flyer, never `this`. The scrolling speed is shared, so each effect multiplies it and later
 * multiplies it back.
 */
#include "minigames/prototypes/flying/power_ups/power_ups.h"

#include "engine/core/rng.h"
#include "engine/physics/2d/box_collider_2d.h"
#include "engine/physics/2d/circle_collider_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "minigames/prototypes/flying/flying_game_manager.h"
#include "minigames/prototypes/flying/flying_unicorn_controller.h"
#include "minigames/prototypes/flying/power_ups/coin_atractor.h"
#include "minigames/prototypes/flying/power_ups/destruction_laser.h"
#include "minigames/prototypes/flying/temporary_effect.h"
#include "world/audio/sound_controller.h"

namespace {

// The two undo each other, so that overlapping effects leave the speed as it was once all have ended.
constexpr float SLOWER = 0.6f;
// A star at 1 gives 1.667, a diamond on top gives 1, the star's end 0.6 and the diamond's end 1
// again.
constexpr float FASTER = 1.6666666f;

constexpr Vec3 MIDDLE{0, 0, 0};
constexpr Vec3 CROWN_SPOT{0, 0.8f, 0};
constexpr Vec3 LASER_SPOT{-0.8f, 0.8f, 0};

/// The strongest push of a piece next to the contact point.
constexpr float NEAR_PUSH = 15;
constexpr float SMASH_SHAKE = 0.5f;

Ref<FlyingGameManager> Game() {
    return FlyingGameManager::instance;
}

Ref<FlyingUnicornController> Flyer() {
    return &FlyingGameManager::instance->Flyer();
}

// An effect may end when the game is already gone; then there is no speed left to restore.
void ScaleSpeed(float factor) {
    if (const Ref<FlyingGameManager> game = Game()) game->baseScrollingSpeedMultiplier *= factor;
}

/// Puts one `T` made from `source` under the flyer, unless it has one already.
template <class T>
void EnsureUnderFlyer(const Ref<FlyingUnicornController>& flyer, const std::shared_ptr<Template>& source) {
    // Safe to repeat: the search among the children finds the earlier one, so no second is made.
    if (flyer && !flyer->Owner().GetInChildren<T>()) Instantiate(source, &flyer->Owner());
}

template <class T>
void RemoveFromFlyer(const Ref<FlyingUnicornController>& flyer) {
    if (T* found = flyer ? flyer->Owner().GetInChildren<T>() : nullptr) found->Owner().Destroy();
}

}  // namespace

void LifePowerUp::Describe(Type<LifePowerUp>& type) {
    type.Base<BasePowerUp>();
}

void LifePowerUp::ApplyPowerUp() {
    FlyingGameManager::instance->AddLife();
}

void DiamondPowerUp::Describe(Type<DiamondPowerUp>& type) {
    type.Base<BasePowerUp>();
}

void DiamondPowerUp::ApplyPowerUp() {
    StartEffect(MIDDLE).Init(
        powerUpDuration, [] { ScaleSpeed(SLOWER); }, nullptr, [] { ScaleSpeed(FASTER); });
}

void CrownPowerUp::Describe(Type<CrownPowerUp>& type) {
    type.Base<BasePowerUp>().Field("coinAtractor", &CrownPowerUp::coinAtractor);
}

void CrownPowerUp::ApplyPowerUp() {
    // Also passed as the middle callback, because two crowns can overlap: when the first ends it
    // removes the shared attractor, and the second puts it back.
    const auto ensure = [flyer = Flyer(), source = coinAtractor] { EnsureUnderFlyer<CoinAtractor>(flyer, source); };
    StartEffect(CROWN_SPOT)
        .Init(
            powerUpDuration, ensure, [ensure](float) { ensure(); },
            [flyer = Flyer()] { RemoveFromFlyer<CoinAtractor>(flyer); });
}

void LaserPowerUp::Describe(Type<LaserPowerUp>& type) {
    type.Base<BasePowerUp>().Field("laser", &LaserPowerUp::laser);
}

void LaserPowerUp::ApplyPowerUp() {
    const auto ensure = [flyer = Flyer(), source = laser] { EnsureUnderFlyer<DestructionLaser>(flyer, source); };
    StartEffect(LASER_SPOT)
        .Init(
            powerUpDuration, ensure, [ensure](float) { ensure(); },
            [flyer = Flyer()] { RemoveFromFlyer<DestructionLaser>(flyer); });
}

void StarPowerUp::Describe(Type<StarPowerUp>& type) {
    type.Base<BasePowerUp>()
        .Field("strength", &StarPowerUp::strength)
        .Field("amountOfParticles", &StarPowerUp::amountOfParticles)
        .Field("particle", &StarPowerUp::particle)
        .Field("particleSeconds", &StarPowerUp::particleSeconds);
}

void StarPowerUp::ApplyPowerUp() {
    // The check on `onObstacleHit` keeps the repeated calls from speeding up the game again and
    // again. A second star waits here without effect until the first one clears the hook, then
    // takes over and speeds up in its turn.
    const auto takeOver = [flyer = Flyer(), smash = Smash{strength, amountOfParticles, particle, particleSeconds}] {
        if (!flyer || flyer->onObstacleHit) return;
        flyer->onObstacleHit = [smash](const Contact2D& contact) { ObliterateObstacle(smash, contact); };
        ScaleSpeed(FASTER);
    };
    StartEffect(MIDDLE).Init(
        powerUpDuration, takeOver, [takeOver](float) { takeOver(); },
        [flyer = Flyer()] {
            if (flyer) flyer->onObstacleHit = nullptr;
            ScaleSpeed(SLOWER);
        });
}

void StarPowerUp::ObliterateObstacle(const Smash& smash, const Contact2D& contact) {
    Collider2D& obstacle = contact.other;
    const Rect bounds = obstacle.WorldBounds();
    const Vec2 c = bounds.Center();
    const Quat rot = obstacle.Owner().Rotation();
    const auto* box = dynamic_cast<const BoxCollider2D*>(&obstacle);
    const auto* circle = dynamic_cast<const CircleCollider2D*>(&obstacle);
    const Vec3 scale = obstacle.Owner().Scale();
    // A box is measured along its own axes, since `rot` is applied later: size (2, 1) at scale 0.5
    // gives (0.5, 0.25). Other shapes use half their world bounds.
    const Vec2 half = box ? box->size * Vec2(scale) * 0.5f : bounds.Size() * 0.5f;
    const auto inBox = [&] { return Vec3(rng::Real(-half.x, half.x), rng::Real(-half.y, half.y), 0); };
    for (int i = 0; i < smash.amountOfParticles; ++i) {
        Vec3 q;
        if (box) {
            q = Vec3(c, 0) + rot * inBox();
        } else if (circle) {
            // Only `scale.x` is used, so the circle is taken to be scaled evenly.
            q = Vec3(c, 0) + rot * Vec3(rng::InsideUnitCircle() * circle->radius * scale.x, 0);
        } else {
            // For any other shape, a point picked in the bounds may lie outside it; `ClosestPoint`
            // brings it onto the collider.
            q = Vec3(obstacle.ClosestPoint(Vec2(Vec3(c, 0) + rot * inBox())), 0);
        }
        Node& piece = Instantiate(smash.particle, q, rot);
        const Vec2 d = Vec2(q) - contact.point;
        // Falls with the fourth power of the distance: 0.5 away gives 0.05 / 0.0625 = 0.8, while
        // 0.1 away would give 500 and is capped at 15. The 1e-6 prevents a division by zero at the
        // contact point itself.
        const float near = std::min(NEAR_PUSH, 0.05f / std::max(std::pow(glm::dot(d, d), 2.0f), 1e-6f));
        // Outwards from the centre, plus away from the contact point.
        if (auto* body = piece.Get<RigidBody2D>()) body->AddImpulse((Vec2(q) - c) + d * near * smash.strength);
        tween::ScaleTo(piece, 0, smash.particleSeconds).WithEase(Ease::InQuad);
        piece.DestroyAfter(smash.particleSeconds);
    }
    SoundController::instance->PlaySound(Sounds::GroundBreak);
    if (const Ref<FlyingGameManager> game = Game()) game->shakeDuration = SMASH_SHAKE;
    // Last, because the loop still reads the collider.
    obstacle.Owner().Destroy();
}
