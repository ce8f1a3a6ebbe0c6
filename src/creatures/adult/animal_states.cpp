/*
 * Runs the creature's state machine. SetState ends the old state, zeroes the shared timer and
 * starts the new one; OnFrame advances the timers and lets UpdateState decide when a state is
 * over, while OnPhysicsStep does the work on the moving body. What a state changes on the body or
 * the bubble has to be undone by EndState or by the start of a later state.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "world/audio/sound_controller.h"
#include "world/camera/camera_movement.h"
#include "world/world.h"

using enum AnimalState;

namespace {

constexpr float HEART_SECONDS = 1.5f;
constexpr float DIZZY_SECONDS = 5;
/// Of the dizzy spell, up to this much is skipped.
constexpr float DIZZY_HEAD_START = 1.5f;
constexpr float RESTING_SPEED = 1e-5f;
/// One that is let go from a still finger has no speed either, until gravity has had a step.
constexpr float SETTLING_SECONDS = 0.1f;

}  // namespace

void BaseAnimalBehaviour::OnFrame() {
    // Taken before anything else, because the dialog, hunger and the other steps below can change
    // the state within this frame.
    const bool wasWalking = state == Walking;
    dialog.Update();
    if (state == Dragging && touch) World::instance->camMovement->ScrollAtEdges(touch->screenPos.x);
    ExtraActionsUpdate();
    LeaveToyOnSwipe();
    CatchFall();
    UpdateHunger();
    if (canGrow) Grow();
    if (trashTimer > 0) trashTimer -= frame::Delta();
    ChaseBall();
    if (state == Walking || state == Dizzy) UpdateWalk();
    UpdateState();
    CheckWalkStuck(wasWalking);
}

void BaseAnimalBehaviour::OnPhysicsStep() {
    TestGround();
    if (state == Walking || state == Dizzy) PushTowardsDestination();
    if (state == Walking) KeepWithinDepth();
    // Sets a velocity and so belongs to the physics step, whereas the end of the touch is noticed
    // in UpdateState.
    if (state == Dragging) FollowFinger();
}

void BaseAnimalBehaviour::SetState(AnimalState next) {
    // Until the assignment below, `state` still holds the old value, and both EndState and
    // StartState run with it. StartState must therefore not call SetState itself: the outer call
    // would overwrite the inner state. Entering the current state again is allowed and runs both,
    // which is how a blocked walker gets a fresh start.
    EndState();
    // Zeroed before StartState, because Dizzy gives the timer a head start there. The time scale
    // below comes first for the same reason: Walking sets its own.
    timer = 0;
    baseAnimList->TrackMovement->setTimeScale(1);
    StartState(next);
    state = next;
    // Comes last because it tests the new state, and may replace it with Pooping at once.
    PoopIfDue();
}

void BaseAnimalBehaviour::SelectRandomState(std::initializer_list<AnimalState> states) {
    // The upper bound is exclusive, so the draw stays inside the list, which must not be empty.
    SetState(states.begin()[rng::Int(0, static_cast<int>(states.size()))]);
}

void BaseAnimalBehaviour::StartState(AnimalState next) {
    switch (next) {
        case Walking: {
            const float effort = rng::Real(1, 2);
            // An effort of 1 to 2 plays the walk at 1.5 to 3 times its speed. StartWalk gets the
            // same effort, which ties the legs to the walk.
            baseAnimList->TrackMovement->setTimeScale(1.5f * effort);
            StartWalk(Animations::WalkDirectionalRandom, effort);
            PlayAnimation(Animations::Neutral, true);
            break;
        }
        case Dizzy:
            // Starting at up to 1.5 of the 5 seconds, the spell lasts between 3.5 and 5.
            timer = rng::Real(0, DIZZY_HEAD_START);
            StartWalk(Animations::WalkDizzyDirectional, rng::Real(0.5f, 1));
            break;
        case Waiting:
            waitTime = rng::Real(1, 3);
            ignoreCollisionTimer = ignoreCollisionTime / 3;
            ResetTrack(AnimationTrack::Body);
            StandStill(Animations::ComunicationEmotions);
            break;
        case WaitingForFood:
        case StopForFood: StandStill(Animations::Neutral); break;
        case Dragging: StartDrag(); break;
        case Talking:
            PlantHooves();
            checkForObjectsInPath = true;
            ignoreCollisionTimer = ignoreCollisionTime;
            break;
        case Eating: StartMeal(); break;
        case InPod:
            ResetTrack(AnimationTrack::Body);
            ResetTrack(AnimationTrack::Face);
            PlayAnimation(Animations::Neutral, true, Direction::Neutral, true);
            PlayAnimation(Animations::Idle, true);
            break;
        case MidAir:
            PlayAnimation(Animations::InTheAir, true);
            rb->gravity = false;
            rb->SetKinematic(false);
            break;
        case ShowAffection:
            PlayAnimation(Animations::InLove, false);
            mindBubble->Show(MindBubbleState::Heart, HEART_SECONDS);
            rb->SetKinematic(true);
            break;
        case Pooping:
            for (const auto track : {AnimationTrack::Body, AnimationTrack::Face, AnimationTrack::Eat})
                ResetTrack(track);
            PlayAnimation(Animations::Idle, false);
            PlayAnimation(Animations::Surprise, false);
            break;
        case Dancing: DancingStateStart(); break;
        // GetBackUp, InToy and others need nothing here, since callers such as Release and UseToy
        // have already set up the body.
        default: break;
    }
}

void BaseAnimalBehaviour::UpdateState() {
    switch (state) {
        case Waiting:
            if (HasLasted(waitTime)) SetState(Walking);
            // The timer runs down in other states too, so litter that has come due waits until the
            // creature stands still here.
            if (trashTimer <= 0) CreateTrash(false);
            break;
        case Dragging:
            if (!touch || touch->HasEnded()) Release();
            break;
        case GetBackUp:
            // The order matters: HasLasted is reached just in frames at rest, so the time spent
            // falling does not count towards the 0.1 seconds.
            if (glm::length(rb->Velocity()) < RESTING_SPEED && HasLasted(SETTLING_SECONDS)) SetState(Walking);
            break;
        case Eating:
            // A missing entry also ends the meal, so the creature cannot be stuck in Eating
            // without an animation to wait for.
            if (!animController->trackableEntry || animController->trackableEntry->IsComplete()) SetState(Walking);
            break;
        case ShowAffection:
            if (HasLasted(affectionTime)) SetState(Waiting);
            break;
        case Pooping:
            if (HasLasted(poopTime)) SetState(Walking);
            break;
        case WaitingForFood:
            if (HasLasted(hungryWaitTime + hungerDisplayTime)) SetState(Walking);
            break;
        case StopForFood:
            if (HasLasted(waitTime)) SetState(Walking);
            break;
        case Dizzy:
            if (HasLasted(DIZZY_SECONDS)) SetState(Walking);
            break;
        case Dancing: DancingStateUpdate(); break;
        default: break;
    }
}

void BaseAnimalBehaviour::EndState() {
    switch (state) {
        case Talking:
            rb->SetKinematic(false);
            // Started anew, because the time given at the start of the talk may have run out, and
            // the two still stand close together as they part.
            ignoreCollisionTimer = ignoreCollisionTime;
            break;
        case Eating: EndMeal(); break;
        case InPod: sphereCollider->trigger = false; break;
        case WaitingForFood:
            // EndState runs before StartState, so the happy bubble of a meal that follows is shown
            // after this and stays.
            mindBubble->Hide();
            rb->SetKinematic(false);
            break;
        case Dancing: DancingStateEnd(); break;
        default: break;
    }
}

bool BaseAnimalBehaviour::HasLasted(float seconds) {
    // Advances the timer as well as testing it, so a second call in the same frame would make the
    // time run twice as fast.
    timer += frame::Delta();
    return timer >= seconds;
}

void BaseAnimalBehaviour::StandStill(Animations face) {
    PlantHooves();
    PlayAnimation(Animations::Idle, true);
    PlayAnimation(face, true);
}

void BaseAnimalBehaviour::ResetTrack(AnimationTrack track) {
    animController->ResetTrack(animController->GetTrackByIndex(track));
}

bool BaseAnimalBehaviour::HasEnded(const std::shared_ptr<RigEntry>& entry) const {
    // An entry that another animation has replaced on its track counts as ended too. Otherwise a
    // jump whose squat was interrupted would wait for it forever.
    return !entry || entry->IsComplete() || skeletonAnimation->Current(entry->Track()) != entry;
}

void BaseAnimalBehaviour::PlaySoundHere(Sounds sound, float volume) const {
    SoundController::instance->PlaySound(sound, volume, true, Owner().Position().x);
}
