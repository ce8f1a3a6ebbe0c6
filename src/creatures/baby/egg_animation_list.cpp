/*
 * Binds the egg's idle and hatch lists to their data names, and creates the controller before
 * returning it.
 */
#include "creatures/baby/egg_animation_list.h"

void EggAnimationList::Describe(Type<EggAnimationList>& type) {
    DescribeList(type, "EggIdleRefs", &EggAnimationList::eggIdles);
    DescribeList(type, "EggHatchRefs", &EggAnimationList::eggHatches);
}

std::shared_ptr<RigAnimationsController> EggAnimationList::Init() {
    CreateController();
    return actions;
}
