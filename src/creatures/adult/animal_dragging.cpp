/*
 * Handles a creature that is touched, dragged and let go. OnTouch answers the touch, hands it to
 * the toy, or stores it and enters Dragging, where FollowFinger steers the body in each physics
 * step until UpdateState sees the touch end and calls Release. The World's isDraggingObject and
 * draggingObject are set at pickup and cleared at release, so the two ends have to stay paired.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/creature_effects.h"
#include "creatures/toys/toy_base.h"
#include "engine/render/camera.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

namespace {

/// How far it hangs below the finger.
constexpr float HANG = 0.5f;
/// Its speed for each unit that it lags behind.
constexpr float FOLLOW_RATE = 20;
/// Let go faster than this, it squeals with delight.
constexpr float THROWING_SPEED = 7;
constexpr float PICKUP_VOLUME = 2;

}  // namespace

void BaseAnimalBehaviour::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    if (IsMachineWorking() || jumpSetup) return;
    // While the bubble offers growth, the touch is used up on it: canGrow lets OnFrame call Grow,
    // and the creature is not picked up.
    if (mindBubble->IsShowing() && mindBubble->CanGrowUp()) {
        canGrow = true;
        return mindBubble->Hide();
    }
    if (state == AnimalState::InToy) {
        // Kept as well as passed on, because LeaveToyOnSwipe reads its gesture in later frames.
        touch = newTouch;
        if (toy) toy->OnTouch(newTouch);
    } else if (!CanBePickedUp()) {
        AnswerTouch(skeletonAnimation->Owner(),
                    state == AnimalState::InBed ? Sounds::AnimalDropOnBed : Sounds::AnimalHappy);
    }
    // The toy may just have let it go.
    if (!CanBePickedUp()) return;
    touch = std::move(newTouch);
    coolDownTimer->Reset();
    interact_type = InteractionTypes::None;
    SetState(AnimalState::Dragging);
    World::instance->isDraggingObject = true;
    World::instance->draggingObject = Owner();
}

bool BaseAnimalBehaviour::CanBePickedUp() const {
    using enum AnimalState;
    return IsRoaming() || state == GetBackUp || state == Talking || state == InPod || state == MidAir ||
           state == WaitingForFood;
}

void BaseAnimalBehaviour::StartDrag() {
    SoundController::instance->PlaySound(Sounds::AnimalPickup, PICKUP_VOLUME);
    PlayAnimation(Animations::Surprise, true);
    PlayAnimation(Animations::Neutral, false, Direction::Neutral, true);
    PlayDraggingAnimations();
    ignoreCollisionTimer = 0;
    rb->gravity = false;
    // A creature taken out of a pod is still kinematic from PutInsideTheMachine, while
    // FollowFinger moves it by velocity.
    rb->SetKinematic(false);
}

void BaseAnimalBehaviour::PlayDraggingAnimations() {
    PlayAnimation(Animations::InTheAir, true);
}

void BaseAnimalBehaviour::FollowFinger() {
    if (!touch) return;
    const Vec3 finger = World::instance->gameCamera->ScreenToWorld(touch->screenPos);
    const Vec3 position = Owner().Position();
    // The depth cancels out, so dragging never changes z. A creature 0.1 units to the left of its
    // target gets a speed of 2 to the right, and at 60 steps a second closes about a third of the
    // gap in each.
    rb->SetVelocity((Vec3(finger.x, finger.y - HANG, position.z) - position) * FOLLOW_RATE);
}

void BaseAnimalBehaviour::Release() {
    EnableRagdoll();
    rb->mass = defaultMass;
    // Limited before the test below, so the squeal depends on the speed it really leaves with.
    rb->SetVelocity(ClampLength(rb->Velocity(), maxThrowVelocity));
    if (glm::length(rb->Velocity()) > THROWING_SPEED) PlaySoundHere(Sounds::AnimalThrown);
    interact_type = InteractionTypes::Drop;
    SetState(AnimalState::GetBackUp);
    // The touch is cleared before the world is told, and GetBackUp is already entered, so a state
    // that the world sets in this call is not overwritten here.
    if (const auto lifted = std::exchange(touch, nullptr)) World::OnAnimalRelease(*this, *lifted);
    World::instance->isDraggingObject = false;
    World::instance->draggingObject = nullptr;
}

void BaseAnimalBehaviour::LeaveToyOnSwipe() {
    if (state != AnimalState::InToy || !toy || !touch || touch->gesture != TouchGesture::Swipe) return;
    // Forgotten at once, so that one swipe asks the toy to let go just once.
    touch = nullptr;
    toy->notForcedEquip = false;
    toy->BeginRemove();
}
