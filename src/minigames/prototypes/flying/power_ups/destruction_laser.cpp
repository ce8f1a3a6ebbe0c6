/*
 * Fires a ray to the right at a fixed interval, draws the shot through the base class and hands
 * the obstacle it hits to the game manager as a coin.
 */
#include "minigames/prototypes/flying/power_ups/destruction_laser.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/physics_2d.h"
#include "minigames/prototypes/flying/flying_game_manager.h"

namespace {

constexpr float REACH = 10;
/// How far a shot that hits nothing is drawn.
constexpr float MISS_LENGTH = 100;

}  // namespace

void DestructionLaser::Describe(Type<DestructionLaser>& type) {
    type.Base<LineRendererController>().Field("shootingInterval", &DestructionLaser::shootingInterval);
}

void DestructionLaser::UpdateCall() {
    shootingTimer += frame::Delta();
    // The timer starts at 0, so the first shot comes one whole interval after the laser appears.
    if (shootingTimer < shootingInterval) return;
    shootingTimer = 0;
    Shoot();
}

void DestructionLaser::Shoot() {
    const Vec3 from = Owner().Position();
    for (const RayHit2D& hit : physics2d::RaycastAll(Vec2(from), {1, 0}, REACH)) {
        // Coins and other untagged hits are passed over, so they do not block the shot.
        if (!hit.collider || !hit.collider->Owner().HasTag("Obstacle")) continue;
        DrawLineToPoint(Vec3(hit.point, from.z));
        FlyingGameManager::instance->CoinCollected(hit.collider->Owner());
        return;
    }
    DrawLineToPoint(from + Vec3(MISS_LENGTH, 0, 0));
}
