/*
 * Adds the belt's run animations to a toy's usual lists, after the base Init has created their
 * controller.
 */
#include "creatures/toys/powered/animation_list_treadmill.h"

void AnimationListTreadmill::Describe(Type<AnimationListTreadmill>& type) {
    type.Base<ToyAnimList>().Field("runRefs", &AnimationListTreadmill::runRefs);
}

std::shared_ptr<RigAnimationsController> AnimationListTreadmill::Init() {
    ToyAnimList::Init();
    AddRefs(runs, runRefs, 0);
    return actions;
}
