/*
 * Carries a creature through its stay in a pod. TakeIn() places it and switches the pod's collider
 * off; CheerAndCrouch() and then JumpOut() animate the way out; the landing opens the pod and
 * gives the creature its colliders, walking state and ragdoll back. `machinePod` on the creature
 * links the two ends, so Vacate() needs no pod argument.
 */
#include "world/machines/machine_pod.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/physics/2d/box_collider_2d.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

namespace machine_pod {
namespace {

constexpr float JUMP_HEIGHT = 1;
constexpr float JUMP_SIDEWAYS = 2;
constexpr float LANDING_NEAREST_Z = -3;
constexpr float LANDING_FARTHEST_Z = 0;
constexpr float WALL_MARGIN = 2;

Vec3 LandingPlace(Vec3 start) {
    const float x = start.x + rng::Real(-JUMP_SIDEWAYS, JUMP_SIDEWAYS);
    const World& world = *World::instance;
    // Keeps the landing 2 units away from either wall. With a `roomWidthRight` of 5, a start at x
    // 4 and a draw of +1.5, the sum 5.5 is pulled back to 3.
    return World::OnFloor(Clamp(x, WALL_MARGIN - world.roomWidthLeft, world.roomWidthRight - WALL_MARGIN),
                          Clamp(start.z, LANDING_NEAREST_Z, LANDING_FARTHEST_Z));
}

void SetFree(BaseAnimalBehaviour& animal) {
    Vacate(animal);
    animal.touchableCollider->SetEnabled(true);
    animal.SetState(AnimalState::Walking);
    animal.sphereCollider->SetEnabled(true);
    animal.EnableRagdoll();
}

}  // namespace

void TakeIn(Node& pod, BaseAnimalBehaviour& animal) {
    animal.PutInsideTheMachine(pod.Position());
    animal.machinePod = pod;
    // Stays off until Vacate(), so a second creature cannot be dropped onto a taken pod.
    pod.Require<BoxCollider2D>().SetEnabled(false);
    SoundController::instance->PlaySound(Sounds::AnimalDrop, 1, true, pod.Position().x);
}

void Vacate(BaseAnimalBehaviour& animal) {
    // A creature without a pod is left as it is, so calling this twice does no harm.
    if (animal.machinePod) animal.machinePod->Require<BoxCollider2D>().SetEnabled(true);
    animal.machinePod = nullptr;
}

// The creature must exist at the call; it is checked again only after the first wait, during which
// it may have gone.
Routine CheerAndCrouch(Ref<BaseAnimalBehaviour> animal, float cheerSeconds) {
    animal->ResetTrack(AnimationTrack::Face);
    animal->ResetTrack(AnimationTrack::Body);
    animal->PlayAnimation(Animations::Idle, true);
    animal->PlayAnimation(Animations::ClickEmotions, true);
    co_await Seconds(cheerSeconds);

    if (!animal) co_return;
    animal->ResetTrack(AnimationTrack::Face);
    // The squat plays once, and its own length sets the wait, so the jump follows when it is over.
    const float squatSeconds = animal->PlayAnimation(Animations::Squat, false)->Length();
    co_await Seconds(squatSeconds);
}

Routine JumpOut(Ref<BaseAnimalBehaviour> animal, float flightSeconds) {
    // CheerAndCrouch() also returns normally when the creature has gone, so the caller may arrive
    // here with an empty reference.
    if (!animal) co_return;
    const Vec3 start = animal->Owner().Position();
    const Vec3 end = LandingPlace(start);
    animal->PlayAnimation(Animations::InTheAir, true, end.x > start.x ? Direction::Right : Direction::Left);
    for (float progress = 0; progress < 1;) {
        // Capped at 1, so the last step lands exactly on `end`. With a flight of 1 second and
        // frames of 0.4, progress goes 0.4, 0.8, 1.
        progress = std::min(progress + frame::Delta() / flightSeconds, 1.0f);
        animal->Owner().SetPosition(World::Parabola(start, end, JUMP_HEIGHT, progress));
        co_await NextFrame();
        if (!animal) co_return;
    }
    SetFree(*animal);
}

}  // namespace machine_pod
