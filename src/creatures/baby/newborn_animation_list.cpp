/*
 * Binds the newborn's waking, eating and sleeping lists to their data names. `Init` creates the
 * controller first and then returns it, for the behaviour to play animations on.
 */
#include "creatures/baby/newborn_animation_list.h"

void NewbornAnimationList::Describe(Type<NewbornAnimationList>& type) {
    DescribeList(type, "AwakeRefs", &NewbornAnimationList::awakes);
    DescribeList(type, "EatRefs", &NewbornAnimationList::eats);
    DescribeList(type, "EatEndRefs", &NewbornAnimationList::eatEnds);
    DescribeList(type, "SleepRefs", &NewbornAnimationList::sleeps);
    DescribeList(type, "SleepEndRefs", &NewbornAnimationList::sleepEnds);
}

std::shared_ptr<RigAnimationsController> NewbornAnimationList::Init() {
    CreateController();
    return actions;
}
