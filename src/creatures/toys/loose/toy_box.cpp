/*
 * Lets a walking creature pick the box up on its head. A contact takes the box out of the physics
 * and starts the hop on; `UpdateRide` then moves it through riding and the hop off until `Land`
 * gives it back to the physics. While `ride` is not `None` the box cannot be picked up, and a tap
 * hurries the creature instead.
 */
#include "creatures/toys/loose/toy_box.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/loose/animation_list_toy_box.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

namespace {

constexpr float RIDE_SECONDS = 5;
constexpr float COOL_DOWN_SECONDS = 60;
constexpr float HOPS_PER_SECOND = 1.5f;
constexpr float UPSIDE_DOWN = 180;
constexpr float LEAST_HURRY = 1.5f;
constexpr float MOST_HURRY = 2.5f;
constexpr float STRIDE_PER_HURRY = 1.2f;

}  // namespace

void ToyBox::Describe(Type<ToyBox>& type) {
    type.Base<LooseToy>()
        .Field("jumpHeight", &ToyBox::jumpHeight)
        .Field("smoothTime", &ToyBox::smoothTime)
        .Field("offset", &ToyBox::offset)
        .Watch("ride", &ToyBox::ride)
        .Watch("animal", &ToyBox::animal);
}

void ToyBox::OnStart() {
    animList = Owner().Require<AnimationListToyBox>();
    animList->Init();
}

void ToyBox::OnTouch(std::shared_ptr<QuovTouch> newTouch) {
    if (ride == Ride::None) {
        PickUp(std::move(newTouch));
    } else if (animal) {
        const float hurry = rng::Real(LEAST_HURRY, MOST_HURRY);
        // One random number drives both speeds, so that the legs keep up: a hurry of 2 doubles the
        // force and plays the steps at 2.4 times their speed.
        animal->runForce = animal->moveForce * hurry;
        animal->baseAnimList->TrackMovement->setTimeScale(hurry * STRIDE_PER_HURRY);
        PlaySound(Sounds::SqueakyToy);
    }
}

void ToyBox::OnContactBegin(const Contact& contact) {
    auto* walker = contact.other.Owner().Get<BaseAnimalBehaviour>();
    if (IsDragged() || ride != Ride::None || !walker) return;
    if (walker->State() != AnimalState::Walking || !walker->CanUseObject(Owner())) return;

    animal = walker;
    walker->coolDownTimer->StartTimer(Owner(), COOL_DOWN_SECONDS);
    // From here on the code sets the position itself. A kinematic body also escapes the depth
    // limits of `LooseToy`.
    rb->SetKinematic(true);
    bodyCollider->SetEnabled(false);
    // The time includes the hop on, which takes two thirds of a second, so the box sits on the
    // head for a little over four.
    onTimer = RIDE_SECONDS;
    BeginHop(Ride::HoppingOn);
    PlaySound(Sounds::SqueakyToy);
}

void ToyBox::OnFrame() {
    if (IsDragged()) FollowDrag();
    UpdateRide();
    ShowFace(IsDragged() || ride != Ride::None ? animList->OnAnimal : animList->Idle);
}

void ToyBox::UpdateRide() {
    if (ride == Ride::HoppingOn || ride == Ride::Riding) {
        onTimer -= frame::Delta();
        // A creature that has gone ends the ride at once. This must come before the switch, where
        // `Perch` reads `animal` unchecked.
        if (onTimer <= 0 || !animal) BeginHop(Ride::HoppingOff);
    }
    switch (ride) {
        case Ride::None: break;
        case Ride::HoppingOn:
            // The perch is worked out anew each frame, so the hop still meets a head that moves.
            if (AnimateFromTo(startPos, Perch(), UPSIDE_DOWN)) ride = Ride::Riding;
            break;
        case Ride::Riding:
            Owner().SetPosition(Perch());
            Owner().SetAngle(UPSIDE_DOWN);
            break;
        case Ride::HoppingOff:
            // The box comes down at the x where the hop off began, and no deeper than `FARTHEST`:
            // from a depth of 1.4 it lands at 1.
            if (AnimateFromTo(startPos, World::OnFloor(startPos.x, std::min(startPos.z, FARTHEST)), 0)) Land();
            break;
    }
}

void ToyBox::BeginHop(Ride hop) {
    ride = hop;
    startPos = Owner().Position();
    jumpTime = 0;
}

// Heads are at different heights, and they bob and turn.
Vec3 ToyBox::Perch() const {
    return animal->skeletonAnimation->BonePosition("hat") + offset;
}

bool ToyBox::AnimateFromTo(Vec3 start, Vec3 end, float degrees) {
    jumpTime = std::min(jumpTime + frame::Delta() * HOPS_PER_SECOND, 1.0f);
    Owner().SetPosition(World::Parabola(start, end, jumpHeight, jumpTime));
    const float angle = Owner().Angle();
    // Takes the shorter way round: from 350 degrees to 0 the target is 360, a turn of 10.
    const float target = angle + DeltaAngle(angle, degrees);
    Owner().SetAngle(SmoothDamp(angle, target, smoothAngleVelocity, smoothTime, frame::Delta()));
    return jumpTime >= 1;
}

void ToyBox::Land() {
    ride = Ride::None;
    animal = nullptr;
    // The smoothed turn may not be quite finished when the hop is, so the box is set straight
    // here.
    Owner().SetAngle(0);
    rb->SetKinematic(false);
    bodyCollider->SetEnabled(true);
    PlaySound(Sounds::BoxDrop);
}

void ToyBox::ShowFace(const RigAni& face) {
    // Faces are told apart by address, so pass the list's own members, not copies. A face already
    // playing is left alone, or it would start again every frame.
    if (std::exchange(currentlyPlaying, &face) != &face) animList->actions->PlayAnimation(face, true);
}

void ToyBox::PlaySound(Sounds sound) const {
    SoundController::instance->PlaySound(sound, 1, true, Owner().Position().x);
}
