/*
 * Turns the three serialized animation references into playable handles. Init() creates the
 * controller, registers each reference on its body track and returns the controller to the caller.
 */
#include "world/machines/demasking_machine_animations_list.h"

void DemaskingMachineAnimationsList::Describe(Type<DemaskingMachineAnimationsList>& type) {
    type.Field("IdleRef", &DemaskingMachineAnimationsList::IdleRef)
        .Field("ActiveRef", &DemaskingMachineAnimationsList::ActiveRef)
        .Field("TickledRef", &DemaskingMachineAnimationsList::TickledRef);
}

std::shared_ptr<RigAnimationsController> DemaskingMachineAnimationsList::Init() {
    CreateController();
    // Points at a track of `actions` rather than a copy, so it depends on that controller staying
    // alive.
    TrackMovement = &actions->GetTrackByIndex(AnimationTrack::Body);
    Idle = actions->AddRef(IdleRef, TrackMovement->index);
    Active = actions->AddRef(ActiveRef, TrackMovement->index);
    Tickled = actions->AddRef(TickledRef, TrackMovement->index);
    return actions;
}
