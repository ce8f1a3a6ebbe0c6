/*
 * Counts frame time once begun, by the begin field or DestroyIn, and destroys the node when the
 * total reaches time.
 */
#include "world/motion/destroy_timer.h"

#include "engine/core/frame.h"

void DestroyTimer::Describe(Type<DestroyTimer>& type) {
    type.Field("time", &DestroyTimer::time)
        .Field("begin", &DestroyTimer::begin)
        .Action("DestroyIn", &DestroyTimer::DestroyIn);
}

void DestroyTimer::DestroyIn(float seconds) {
    time = seconds;
    begin = true;
}

void DestroyTimer::OnFrame() {
    if (!begin) return;
    timer += frame::Delta();
    if (timer >= time) Owner().Destroy();
}
