/*
 * Takes one creature at a time through a ride, driven by the state that OnFrame switches on.
 * EquipToy accepts it and BeginEquip starts the jump in; EndEquip seats it, and EquipedUpdate
 * holds it until BeginRemove starts the jump out. EndRemove then releases it through LetGo.
 * Subclasses override these steps, and some go straight from Equipped to EndRemove. Whichever way
 * a ride ends, LetGo has to run, since it undoes what the earlier steps did to the creature and
 * the toy.
 */
#include "creatures/toys/toy_base.h"

#include <stdexcept>

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/hover_feedback.h"
#include "engine/core/frame.h"
#include "engine/scene/template.h"
#include "engine/tween/clip_animator.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

namespace {

// Creatures come back down in front of the row of toys.
constexpr float NEAREST_RETURN = -4;
constexpr float FARTHEST_RETURN = 1.5f;
constexpr float RIDER_ANIMATION_SPEED = 2;
constexpr Vec3 TAP_EFFECT_OFFSET(0, 0.6f, 0);

// Asked just when a creature touches the trigger. EquipToy does not repeat this test, so other
// callers have to decide for themselves.
bool MayWalkIn(const BaseAnimalBehaviour& animal) {
    switch (animal.State()) {
        case AnimalState::InToy:
        case AnimalState::InPod:
        case AnimalState::InBed:
        case AnimalState::WaitingForFood:
        case AnimalState::Dragging: return false;
        default: return animal.interact_type != InteractionTypes::StrongSwipe;
    }
}

}  // namespace

void ToyBase::Describe(Type<ToyBase>& type) {
    type.Field("toy_type", &ToyBase::toy_type)
        .Field("toySnapPosition", &ToyBase::toySnapPosition)
        .Field("timeInToy", &ToyBase::timeInToy)
        .Field("hoverFeedback", &ToyBase::hoverFeedback)
        .Field("animator", &ToyBase::animator)
        .Field("toyCollider", &ToyBase::toyCollider)
        .Watch("state", &ToyBase::state)
        .Watch("equipType", &ToyBase::equipType)
        .Watch("animal", &ToyBase::animal);
}

bool ToyBase::EquipToy(BaseAnimalBehaviour* newcomer) {
    if (state != ToyState::Empty || !newcomer || !newcomer->CanInteract() || !newcomer->CanUseObject(Owner())) {
        return false;
    }
    animal = newcomer;
    // The state is read before UseToy is called. A creature that is in GetBackUp as it arrives
    // counts as forced, and some toys treat it differently.
    notForcedEquip = newcomer->State() != AnimalState::GetBackUp;
    equipType = notForcedEquip ? EquipType::Auto : EquipType::Force;
    // The last rider may have been swiped out part of the way through its stay.
    equipedTimer = 0;
    newcomer->UseToy(*this);
    BeginEquip();
    return true;
}

void ToyBase::OnTriggerBegin(Collider& other) {
    auto* newcomer = other.Owner().Get<BaseAnimalBehaviour>();
    if (newcomer && MayWalkIn(*newcomer)) EquipToy(newcomer);
}

void ToyBase::OnTouch(std::shared_ptr<QuovTouch>) {
    if (animal) Instantiate(World::instance->toyInteractFX, animal->Owner().Position() + TAP_EFFECT_OFFSET);
}

void ToyBase::OnFrame() {
    // The room clears its creatures away a moment before it closes.
    if (!animal && state != ToyState::Removed) SetEmpty();

    switch (state) {
        case ToyState::Empty: break;
        case ToyState::Equipping:
            // Called again on each frame, from wherever the creature has got to, until the jump
            // reports its end. The callback then leaves this state through EndEquip, which stops
            // the calls.
            animal->PerformJump(animal->Owner().Position(), toySnapPosition->Position(), [this] {
                JumpEnded();
                EndEquip();
            });
            break;
        case ToyState::Equipped: EquipedUpdate(); break;
        case ToyState::Removing:
            animal->PerformJump(animal->Owner().Position(), beginPos, [this] { EndRemove(); });
            break;
        case ToyState::Removed: RemovedUpdate(); break;
    }
}

void ToyBase::OnDisable() {
    // A creature still inside when the toy is disabled goes back to where it came from, so it is
    // not left up in the toy.
    if (animal && animal->State() == AnimalState::InToy) animal->Owner().SetPosition(beginPos);
}

void ToyBase::BeginEquip() {
    Node& rider = animal->Owner();
    rider.SetAngle(0);
    animal->rb->SetKinematic(true);
    animal->DisableRagdoll();
    animal->activeToy = this;

    beginPos = rider.Position();
    // The depth is clamped first because the height is worked out from it. A creature that came
    // from a depth of 3 returns at 1.5, on the ground for that depth.
    beginPos.z = Clamp(beginPos.z, NEAREST_RETURN, FARTHEST_RETURN);
    beginPos.y = World::GetYFromZ(beginPos.z);

    animal->baseAnimList->TrackMovement->setTimeScale(RIDER_ANIMATION_SPEED);
    // A creature that was dropped is already in the air, so it skips the start of the jump.
    if (equipType == EquipType::Force) {
        animal->trackEntry = animal->PlayAnimation(Animations::InTheAir, false);
        animal->jumpState = JumpState::InAir;
    }
    state = ToyState::Equipping;
    hoverFeedback->canHover = false;
}

void ToyBase::EndEquip() {
    // Closed while the seat is taken; LetGo opens it again.
    SetDropAreaEnabled(false);
    animal->ResetTrack(AnimationTrack::Body);
    PlayRiderIdle();
    animal->PlayAnimation(Animations::ClickEmotions, false);
    animal->PlayAnimation(Animations::Neutral, true, Direction::Neutral, true);
    state = ToyState::Equipped;
}

void ToyBase::EquipedUpdate() {
    HoldAtSnap();
    CountStay();
}

void ToyBase::BeginRemove() {
    animal->Owner().SetAngle(0);
    animal->ResetTrack(AnimationTrack::Face);
    animal->ResetTrack(AnimationTrack::Body);
    if (!notForcedEquip) animal->PlayAnimation(Animations::Squat, false);
    state = ToyState::Removing;
}

void ToyBase::EndRemove() {
    LetGo().SetState(AnimalState::Walking);
}

void ToyBase::BeginToyAnimation() {
    // The steps of this class never call this or StopToyAnimation, so a toy needs to override them
    // just when its own code uses them.
    throw std::logic_error(Owner().name + " has no animation to begin");
}

void ToyBase::StopToyAnimation() {
    throw std::logic_error(Owner().name + " has no animation to stop");
}

void ToyBase::PlayRiderIdle(Direction facing) {
    animal->PlayAnimation(Animations::Idle, true, facing, false, true);
}

void ToyBase::HoldAtSnap() {
    animal->Owner().SetPosition(toySnapPosition->Position());
    animal->Owner().SetRotation(toySnapPosition->Rotation());
}

void ToyBase::CountStay() {
    equipedTimer += frame::Delta();
    if (equipedTimer < timeInToy) return;
    // The timer is cleared after the call, so a toy whose BeginRemove does nothing is asked again
    // after another full stay.
    BeginRemove();
    equipedTimer = 0;
}

void ToyBase::RaisePivot(bool raised) {
    // Asking for the position it already has changes nothing, so repeated calls do not add up.
    // LetGo can therefore lower the pivot without knowing whether it was raised.
    if (std::exchange(pivotRaised, raised) == raised) return;
    Node& rider = animal->Owner();
    // The node goes up and its first child down by the same amount. The picture stays where it
    // was, but now turns about a higher point.
    rider.Translate({0, raised ? PIVOT_HEIGHT : -PIVOT_HEIGHT, 0});
    rider.Child(0).SetLocalPosition({0, raised ? -PIVOT_HEIGHT : 0, 0});
}

BaseAnimalBehaviour& ToyBase::LetGo() {
    // Has to come before animal is cleared below, because RaisePivot works on it.
    RaisePivot(false);
    SetDropAreaEnabled(true);
    hoverFeedback->canHover = true;
    notForcedEquip = false;
    state = ToyState::Removed;

    // From here the toy no longer has a creature, so callers must use the returned reference. They
    // set its next state, and any speed or force, after this call, when the body moves freely
    // again.
    BaseAnimalBehaviour& leaver = *std::exchange(animal, nullptr);
    Node& rider = leaver.Owner();
    if (Node* room = World::instance->gameParent.Get(); rider.Parent() != room) rider.SetParent(room);
    rider.SetAngle(0);
    leaver.RestoreSize();
    leaver.coolDownTimer->StartTimer(Owner());
    leaver.sphereCollider->SetEnabled(true);
    leaver.rb->gravity = true;
    leaver.rb->SetKinematic(false);
    return leaver;
}

void ToyBase::SetDropAreaEnabled(bool on) {
    hoverFeedback->DropArea().SetEnabled(on);
}

Ref<AudioSource> ToyBase::PlaySound(Sounds sound, float volume) const {
    return SoundController::instance->PlaySound(sound, volume, true, Owner().Position().x);
}

Ref<AudioSource> ToyBase::PlayLoopSound(Sounds sound) const {
    return SoundController::instance->PlayLoopSound(sound, true, Owner().Position().x);
}

void ToyBase::StopLoopSound(Ref<AudioSource>& loop) {
    if (loop) SoundController::instance->StopLoopSound(loop);
    // Clearing the caller's reference makes a second call do nothing.
    loop = nullptr;
}
