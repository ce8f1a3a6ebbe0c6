/*
 * Counts up frame time for an effect and passes it to the update callback until the duration is
 * reached, when the end callback runs and the node is destroyed.
 */
#include "minigames/prototypes/flying/temporary_effect.h"

#include "engine/core/frame.h"

void TemporaryEffect::Describe(Type<TemporaryEffect>& type) {
    type.Watch("duration", &TemporaryEffect::duration).Watch("timer", &TemporaryEffect::timer);
}

void TemporaryEffect::Init(float seconds, const std::function<void()>& onStart, std::function<void(float)> update,
                           std::function<void()> end) {
    duration = seconds;
    onEnd = std::move(end);
    onUpdate = std::move(update);
    if (onStart) onStart();
    initialized = true;
}

void TemporaryEffect::OnFrame() {
    if (!initialized) return;
    // Called before the frame's delta is added, so the first update gets 0.
    if (onUpdate) onUpdate(timer);
    timer += frame::Delta();
    if (timer >= duration) Finish();
}

void TemporaryEffect::Finish() {
    if (!initialized) return;
    // Cleared before the end callback, so a Finish called from inside it returns at the guard.
    initialized = false;
    if (onEnd) std::exchange(onEnd, nullptr)();
    Owner().Destroy();
}
