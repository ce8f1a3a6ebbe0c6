/*
 * Turns a creature's animation references into playable animations on two tracks of one
 * controller. `Init` has to run before the public animations are played, since they are filled in
 * there. The two flags tell a started component from a filled list.
 */
#include "minigames/basketball/basketball_animal_animation_list.h"

void BasketballAnimalAnimationList::Describe(Type<BasketballAnimalAnimationList>& type) {
    using Self = BasketballAnimalAnimationList;
    type.Field("IdleRef", &Self::IdleRef)
        .Field("IdleLeftRef", &Self::IdleLeftRef)
        .Field("IdleRightRef", &Self::IdleRightRef)
        .Field("InAirRef", &Self::InAirRef)
        .Field("SquatRef", &Self::SquatRef)
        .Field("WalkLeftRef", &Self::WalkLeftRef)
        .Field("WalkRightRef", &Self::WalkRightRef)
        .Field("HappyRef", &Self::HappyRef)
        .Field("SurpriseRef", &Self::SurpriseRef)
        .Field("SadRef", &Self::SadRef)
        .Field("NeutralRef", &Self::NeutralRef)
        .Field("NodRef", &Self::NodRef)
        .Field("HeadShakeRef", &Self::HeadShakeRef)
        .Field("RunRightRef", &Self::RunRightRef)
        .Watch("isReady", &Self::isReady)
        .Watch("isInitialized", &Self::isInitialized);
}

std::shared_ptr<RigAnimationsController> BasketballAnimalAnimationList::Init() {
    // The `AddRef` calls below go through `actions`, so the controller has to be made first.
    CreateController();
    constexpr int MOVEMENT = 0;
    constexpr int EMOTION = 1;
    Idle = actions->AddRef(IdleRef, MOVEMENT);
    RideLeft = actions->AddRef(IdleLeftRef, MOVEMENT);
    RideRight = actions->AddRef(IdleRightRef, MOVEMENT);
    InTheAir = actions->AddRef(InAirRef, MOVEMENT);
    Squat = actions->AddRef(SquatRef, MOVEMENT);
    WalkLeft = actions->AddRef(WalkLeftRef, MOVEMENT);
    WalkRight = actions->AddRef(WalkRightRef, MOVEMENT);
    // Faces go on a track of their own, so that one can play while a movement runs on the other.
    Happy = actions->AddRef(HappyRef, EMOTION);
    Surprise = actions->AddRef(SurpriseRef, EMOTION);
    Sad = actions->AddRef(SadRef, EMOTION);
    Neutral = actions->AddRef(NeutralRef, EMOTION);
    Nod = actions->AddRef(NodRef, MOVEMENT);
    RunRight = actions->AddRef(RunRightRef, MOVEMENT);
    TrackMovement = &actions->GetTrackByIndex(MOVEMENT);
    TrackEmotion = &actions->GetTrackByIndex(EMOTION);
    // Filled after `Nod` and `Happy` are assigned, because the list takes them as they are now. It
    // mixes the tracks: `Nod` runs on movement, `Happy` on emotion.
    emotionAni = {Nod, Happy};
    isInitialized = true;
    return actions;
}
