/*
 * Turns a held touch into vertical flight and reports to the game manager what the creature runs
 * into. Each physics step applies one force and then caps the speed, while contacts and triggers
 * are told apart by tag. `onObstacleHit`, set from outside, both replaces the loss of a life and
 * lights the glow.
 */
#include "minigames/prototypes/flying/flying_unicorn_controller.h"

#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "minigames/prototypes/flying/flying_game_manager.h"

void FlyingUnicornController::Describe(Type<FlyingUnicornController>& type) {
    using Self = FlyingUnicornController;
    type.Field("force", &Self::force)
        .Field("gravityMultiplier", &Self::gravityMultiplier)
        .Field("maxVelocity", &Self::maxVelocity)
        .Field("starGlow", &Self::starGlow)
        .Watch("isTouched", &Self::isTouched)
        .Watch("protectedByStar", [](const Self& self) { return static_cast<bool>(self.onObstacleHit); });
}

void FlyingUnicornController::OnStart() {
    rb = Owner().Get<RigidBody2D>();
}

void FlyingUnicornController::OnFrame() {
    const bool starred = static_cast<bool>(onObstacleHit);
    if (starGlow && starGlow->IsActiveSelf() != starred) starGlow->SetActive(starred);
}

void FlyingUnicornController::OnPhysicsStep() {
    // Gravity comes from here only while no finger is down, so `force` does not have to overcome
    // it as well.
    rb->AddForce(isTouched ? Vec2(0, 1) * force : physics2d::Gravity() * gravityMultiplier);
    const float vertical = rb->Velocity().y;
    // With the default 5, a climb at 7 becomes 5 and a fall at -8 becomes -5.
    if (vertical > maxVelocity) rb->SetVelocity({0, maxVelocity});
    if (vertical < -maxVelocity) rb->SetVelocity({0, -maxVelocity});
}

void FlyingUnicornController::OnContactBegin2D(const Contact2D& contact) {
    if (!contact.other.Owner().HasTag("Obstacle")) return;
    if (onObstacleHit) return onObstacleHit(contact);
    FlyingGameManager::instance->HitObstacle();
}

void FlyingUnicornController::OnTriggerBegin2D(Collider2D& other) {
    FlyingGameManager& game = *FlyingGameManager::instance;
    if (other.Owner().HasTag("Coin")) game.CoinCollected(other.Owner());
    if (other.Owner().HasTag("PowerUp")) game.PowerUpCollected(other.Owner());
}
