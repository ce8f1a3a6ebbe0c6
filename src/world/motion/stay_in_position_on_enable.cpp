/*
 * Turns the flag raised by each enabling into a single write of pos during the next frame update.
 */
#include "world/motion/stay_in_position_on_enable.h"

#include "engine/ui/ui_rect.h"

void StayInPositionOnEnable::Describe(Type<StayInPositionOnEnable>& type) {
    type.Field("pos", &StayInPositionOnEnable::pos);
}

void StayInPositionOnEnable::OnFrame() {
    if (std::exchange(isDue, false)) UiRect::Of(Owner()).SetAnchoredPosition(pos);
}
