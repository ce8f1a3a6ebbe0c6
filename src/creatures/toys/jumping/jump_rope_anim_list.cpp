/*
 * Adds the rope's lead-in and lead-out animations to the lists of the base class, whose `Init`
 * runs first, and returns the common controller.
 */
#include "creatures/toys/jumping/jump_rope_anim_list.h"

void JumpRopeAnimList::Describe(Type<JumpRopeAnimList>& type) {
    type.Base<ToyAnimList>()
        .Field("idleEndRefs", &JumpRopeAnimList::idleEndRefs)
        .Field("activeEndRefs", &JumpRopeAnimList::activeEndRefs);
}

std::shared_ptr<RigAnimationsController> JumpRopeAnimList::Init() {
    ToyAnimList::Init();
    AddRefs(idleEnds, idleEndRefs, 0);
    AddRefs(activeEnds, activeEndRefs, 0);
    return actions;
}
