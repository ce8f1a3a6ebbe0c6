/*
 * Moves a creature over the floor: a walk draws a destination, a force pushes the grounded body
 * towards it, and the walk ends on arrival, at a standstill or for want of progress. The
 * destination ties the steps together: StartWalk sets it, ChaseBall overwrites it with the ball's
 * place, and the push and the arrival and stuck tests read it. TestGround decides whether the push
 * acts at all. KeepWithinDepth and CatchFall put back a body that has left the room.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/loose/toy_ball.h"
#include "engine/core/frame.h"
#include "engine/physics/3d/physics.h"
#include "world/world.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 0.3f;
constexpr float STANDING_SPEED = 0.01f;
constexpr float FALLING_SPEED = 0.01f;
constexpr float NEAREST_Z = -5;
constexpr float FARTHEST_Z = 3;
constexpr float BALL_SIGHT = 4;
/// How far below itself the body feels for the floor.
constexpr float GROUND_REACH = 0.02f;
constexpr float DEEPEST_DENT = 0.05f;
constexpr float HIGHEST_JOSTLE = 0.5f;
/// Below this it has fallen out of the room.
constexpr float LOST_Y = -100;
constexpr float RESCUE_Z = 1;

}  // namespace

// The result's y holds the world's z, so distances measured with it ignore height.
Vec2 BaseAnimalBehaviour::FloorPosition() const {
    const Vec3 position = Owner().Position();
    return {position.x, position.z};
}

void BaseAnimalBehaviour::StartWalk(Animations gait, float effort) {
    interact_type = InteractionTypes::None;
    destination = World::NewDestinationForAnimal(*this);
    if (std::exchange(checkForObjectsInPath, false)) destination = World::NewDestinationForAnimal(*this);
    // Zero means that no distance has been sampled yet; one kept from the former destination would
    // mislead CheckWalkStuck.
    walkingDistance = 0;
    runForce = effort * moveForce;
    // Undoes PlantHooves, since a kinematic body ignores forces and could not be pushed.
    rb->SetKinematic(false);
    FaceDestination(gait);
}

void BaseAnimalBehaviour::FaceDestination(Animations gait) {
    PlayAnimation(gait, true, destination.x < FloorPosition().x ? Direction::Left : Direction::Right);
}

void BaseAnimalBehaviour::UpdateWalk() {
    if (ignoreCollisionTimer >= 0) ignoreCollisionTimer -= frame::Delta();
    const bool arrived = glm::distance(FloorPosition(), destination) <= ARRIVAL_DISTANCE;
    const bool halted = glm::length(rb->Velocity()) <= STANDING_SPEED;
    if (arrived || halted) SelectRandomState({AnimalState::Walking, AnimalState::Waiting});
}

// Samples the distance left once per timeout and compares it with the sample before. With 3.0 left
// at the first sample, 2.8 at the next is a gain of 0.2, below the threshold of 0.3, so it gives
// up and waits; 2.5 would be enough, and becomes the new sample. The first sample of a walk only
// sets the mark.
void BaseAnimalBehaviour::CheckWalkStuck(bool wasWalking) {
    if (!wasWalking || state != AnimalState::Walking) {
        walkingDistance = walkingTime = 0;
        return;
    }
    walkingTime += frame::Delta();
    if (walkingTime <= walkStuckTimeout) return;
    const float distance = glm::distance(FloorPosition(), destination);
    const bool stuck = walkingDistance > 0 && walkingDistance - distance < walkStuckSpeedThreshold;
    walkingDistance = stuck ? 0 : distance;
    walkingTime = 0;
    if (stuck) SetState(AnimalState::Waiting);
}

void BaseAnimalBehaviour::ChaseBall() {
    const ToyBall* ball = World::instance->ball.Get();
    const Vec3 position = Owner().Position();
    if (!ball || ball->interestTimer <= 0 || glm::distance(ball->Owner().Position(), position) >= BALL_SIGHT) {
        interestedInBall = false;
    } else if (interestedInBall) {
        const Vec3 target = ball->Owner().Position();
        // Must be worked out before the destination is overwritten. With the creature at x 0, the
        // old destination at -2 and the ball at 1, the side has changed and it turns right.
        const bool changedSide = (target.x < position.x) != (destination.x < position.x);
        destination = {target.x, target.z};
        // In any other state the walk would replace a squat or a dance that is being waited for.
        if (changedSide && state == AnimalState::Walking) FaceDestination(Animations::WalkDirectionalRandom);
    } else if (IsRoaming()) {
        SetState(AnimalState::Walking);
        interestedInBall = true;
    }
}

void BaseAnimalBehaviour::PlantHooves() {
    rb->SetKinematic(true);
    // A jostle may have lifted it a little, or pressed it into the floor.
    const Vec2 here = FloorPosition();
    const Vec3 floor = World::OnFloor(here.x, here.y);
    // With the floor at 0, a creature at 0.3 or -0.1 is set down on it, but one at 0.8 stays up
    // there.
    if (Owner().Position().y < floor.y + HIGHEST_JOSTLE) Owner().SetPosition(floor);
}

void BaseAnimalBehaviour::TestGround() {
    // At take-off the floor is still within reach, so contact is denied until the body sinks at
    // 0.01 or faster; the floor is felt for again from the next call on.
    if (isEnableGroundedOnFalling) {
        isGrounded = false;
        if (rb->Velocity().y <= -FALLING_SPEED) ToggleGroundedOnFalling(false);
        return;
    }
    const float scale = Owner().LocalScale().x;
    const Vec3 middle = Owner().Position() + sphereCollider->center * scale - Vec3(0, GROUND_REACH, 0);
    isGrounded = physics::AnyInSphere(middle, sphereCollider->radius * scale, World::instance->groundMask);
    // The drag that steadies a walk would swallow a bounce.
    rb->drag = isGrounded && state != AnimalState::GetBackUp ? moveDrag : 0;
}

void BaseAnimalBehaviour::PushTowardsDestination() {
    const Vec2 heading = Normalized(destination - FloorPosition());
    if (isGrounded) rb->AddForce(Vec3(heading.x, 0, heading.y) * runForce);
}

void BaseAnimalBehaviour::KeepWithinDepth() {
    const Vec3 position = Owner().Position();
    const float z = Clamp(position.z, NEAREST_Z, FARTHEST_Z);
    // Read at the clamped z, because the floor's height depends on the depth. With the floor at 0,
    // a y of -0.03 is left alone, while -0.06 is raised to 0.
    const float floor = World::GetYFromZ(z);
    // A jumper that lands on it cannot give way, and would press it into the floor.
    if (z == position.z && position.y > floor - DEEPEST_DENT) return;
    Owner().SetPosition({position.x, std::max(position.y, floor), z});
}

void BaseAnimalBehaviour::CatchFall() {
    if (Owner().Position().y >= LOST_Y) return;
    Owner().SetPosition(World::OnFloor(0, RESCUE_Z));
    // Otherwise the speed gained in the fall would carry on at the new place.
    rb->SetVelocity(Vec3(0));
}
