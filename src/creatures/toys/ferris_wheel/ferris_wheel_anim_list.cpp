/*
 * Names the idle and spin lists and builds their controller; `Init` must run before
 * `TrackMovement`, its first track, is used.
 */
#include "creatures/toys/ferris_wheel/ferris_wheel_anim_list.h"

void FerrisWheelAnimList::Describe(Type<FerrisWheelAnimList>& type) {
    DescribeList(type, "IdleRefs", &FerrisWheelAnimList::idles);
    DescribeList(type, "spinRefs", &FerrisWheelAnimList::spins);
}

std::shared_ptr<RigAnimationsController> FerrisWheelAnimList::Init() {
    CreateController();
    TrackMovement = &actions->GetTrackByIndex(0);
    return actions;
}
