/*
 * Builds the controller for the skateboard's three animations and hands it to the caller.
 */
#include "creatures/toys/playground/animation_list_skate.h"

void AnimationListSkate::Describe(Type<AnimationListSkate>& type) {
    type.Field("IdleRef", &AnimationListSkate::IdleRef)
        .Field("RideLeftRef", &AnimationListSkate::RideLeftRef)
        .Field("RideRightRef", &AnimationListSkate::RideRightRef);
}

std::shared_ptr<RigAnimationsController> AnimationListSkate::Init() {
    CreateController();
    Idle = actions->AddRef(IdleRef, 0);
    RideLeft = actions->AddRef(RideLeftRef, 0);
    RideRight = actions->AddRef(RideRightRef, 0);
    // This points into `actions`, so it is good for no longer than the track it was taken from.
    TrackMovement = &actions->GetTrackByIndex(0);
    return actions;
}
