/*
 * Creates the rig's controller, then fills the lists from their assets, and returns it for the toy
 * to play.
 */
#include "creatures/toys/toy_anim_list.h"

void ToyAnimList::Describe(Type<ToyAnimList>& type) {
    type.Field("idleRefs", &ToyAnimList::idleRefs).Field("activeRefs", &ToyAnimList::activeRefs);
}

std::shared_ptr<RigAnimationsController> ToyAnimList::Init() {
    CreateController();
    AddRefs(idles, idleRefs, 0);
    AddRefs(actives, activeRefs, 0);
    TrackMovement = &actions->GetTrackByIndex(0);
    return actions;
}
