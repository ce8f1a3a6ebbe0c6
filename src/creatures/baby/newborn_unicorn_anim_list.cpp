/*
 * Binds the egg and baby lists of a shared rig to their data names, and prepares the controller
 * that plays them.
 */
#include "creatures/baby/newborn_unicorn_anim_list.h"

void NewbornUnicornAnimList::Describe(Type<NewbornUnicornAnimList>& type) {
    DescribeList(type, "EggIdleRefs", &NewbornUnicornAnimList::eggIdles);
    DescribeList(type, "EggClickRefs", &NewbornUnicornAnimList::eggClicks);
    DescribeList(type, "EggHatchRefs", &NewbornUnicornAnimList::eggHatches);
    DescribeList(type, "BabyIdleRefs", &NewbornUnicornAnimList::babyIdles);
    DescribeList(type, "BabyEatRefs", &NewbornUnicornAnimList::babyEats);
    DescribeList(type, "BabyEatEndRefs", &NewbornUnicornAnimList::babyEatEnds);
    DescribeList(type, "BabySleepRefs", &NewbornUnicornAnimList::babySleeps);
    DescribeList(type, "BabySleepEndRefs", &NewbornUnicornAnimList::babySleepEnds);
}

std::shared_ptr<RigAnimationsController> NewbornUnicornAnimList::Init() {
    CreateController();
    // This keeps the address of the controller's body track, so it can only be taken once
    // `CreateController` has run.
    TrackMovement = &actions->GetTrackByIndex(AnimationTrack::Body);
    return actions;
}
