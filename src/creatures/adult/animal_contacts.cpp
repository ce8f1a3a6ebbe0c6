/*
 * Turns physics contacts and trigger overlaps into state changes and reactions. A contact can end
 * a fall, send a walker off from a wall or, through MeetCreature and BeginCommunication, start a
 * dialog or a bump between two creatures. The trigger handlers mainly set or clear
 * ignoreCollisionTimer, which OnContactBegin consults for walls and meetings but not for landings.
 */
#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/tags.h"
#include "engine/scene/template.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

using enum AnimalState;

namespace {

/// A walker that touches something and is no faster than this looks for another way.
constexpr float BLOCKED_SPEED = 0.1f;
/// A fall that is faster than this ends in a bounce worth seeing.
constexpr float BOUNCING_SPEED = 4;

}  // namespace

void BaseAnimalBehaviour::OnContactBegin(const Contact& contact) {
    const Node& other = contact.other.Owner();
    BaseAnimalBehaviour* creature = other.HasTag(tags::UNICORN) ? other.Get<BaseAnimalBehaviour>() : nullptr;
    if (state == GetBackUp && creature) {
        SoundController::instance->PlaySound(Sounds::AnimalOuch);
        Poof();
    }
    // Bounce plays animations and a sound but leaves the state at GetBackUp, so OnContactStay
    // still ends the fall if the floor contact lasts.
    if (state == GetBackUp && other.HasTag(tags::FLOOR) && contact.relativeVelocity.y > BOUNCING_SPEED) Bounce();
    if (state == MidAir && other.HasTag(tags::FLOOR)) {
        SetState(Walking);
        return PlaySoundHere(Sounds::AnimalDrop);
    }
    // Landings are dealt with above this line, so a creature that comes down while the timer runs
    // still gets back to Walking.
    if (ignoreCollisionTimer > 0) return;
    if (state == Walking && other.HasTag(tags::WALL)) return SetState(Walking);
    if (creature && World::ObjectIsInCameraView(Owner()) && World::ObjectIsInCameraView(other)) MeetCreature(*creature);
}

void BaseAnimalBehaviour::OnContactStay(const Contact& contact) {
    if (state == GetBackUp && contact.other.Owner().HasTag(tags::FLOOR)) {
        SetState(Walking);
        PlaySoundHere(Sounds::AnimalDrop);
        Poof();
    } else if (state == Walking && glm::length(rb->Velocity()) <= BLOCKED_SPEED) {
        // Raised before SetState, so that it is already set when StartWalk runs.
        checkForObjectsInPath = true;
        SetState(Walking);
    }
}

void BaseAnimalBehaviour::MeetCreature(BaseAnimalBehaviour& other) {
    // The other one has to be roaming in both cases. This one may roam too, which can lead to a
    // dialog, or be held by the finger, which makes both react to the bump.
    if (!other.IsRoaming()) return;
    if (IsRoaming()) {
        BeginCommunication(*this, other, AngleBetween(other.Owner().Position() - Owner().Position(), {1, 0, 0}));
    } else if (state == Dragging) {
        AnimalCollision();
        other.AnimalCollision();
    }
}

void BaseAnimalBehaviour::BeginCommunication(BaseAnimalBehaviour& animal1, BaseAnimalBehaviour& animal2, float angle) {
    if (!animal1.CanInteract() || !animal2.CanInteract()) return;
    // Angles outside the band open a dialog, and the bounds themselves still count as a bump. The
    // dialog used is that of the creature on which this method was called, so its OnFrame steps
    // the talk for both.
    if (angle < minCommunicateAngle || angle > maxCommunicateAngle) return dialog.Init(animal1, animal2, angle);
    animal1.AnimalCollision();
    animal2.AnimalCollision();
}

void BaseAnimalBehaviour::AnimalCollision() {
    PlayAnimation(Animations::CollisionEmotions, true);
    PlayAnimation(Animations::Neutral, true, Direction::Neutral, true);
}

void BaseAnimalBehaviour::Bounce() {
    PlayAnimation(Animations::Squat, false);
    PlayAnimation(Animations::InTheAir, true, Direction::Neutral, true);
    PlaySoundHere(Sounds::AnimalJump);
}

void BaseAnimalBehaviour::Poof() const {
    Instantiate(World::instance->poofFX, Owner().Position());
}

void BaseAnimalBehaviour::OnTriggerBegin(Collider& other) {
    if (other.Owner().HasTag(tags::NO_STANDING)) {
        ignoreCollisionTimer = ignoreCollisionTime / 2;
    } else if (isEnableGroundedOnFalling && other.Owner().HasTag(tags::FOREGROUND)) {
        ToggleGroundedOnFalling(false);
    }
}

void BaseAnimalBehaviour::OnTriggerStay(Collider& other) {
    // A creature that walks through the zone is not sent off again; it just has the time that
    // OnTriggerBegin gave it.
    if (state != Waiting || !other.Owner().HasTag(tags::NO_STANDING)) return;
    ignoreCollisionTimer = ignoreCollisionTime / 2;
    SetState(Walking);
}

void BaseAnimalBehaviour::OnTriggerEnd(Collider& other) {
    // Ends the grace period at once, whichever method started it.
    if (other.Owner().HasTag(tags::NO_STANDING)) ignoreCollisionTimer = 0;
}
