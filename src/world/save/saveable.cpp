/*
 * Adds up frame time and, once a full second has gathered, hands the node's position to the world
 * under `key`.
 */
#include "world/save/saveable.h"

#include "engine/core/frame.h"
#include "world/world.h"

namespace {

constexpr float SAVE_PERIOD = 1;

}  // namespace

void Saveable::Describe(Type<Saveable>& type) {
    type.Field("key", &Saveable::key);
}

void Saveable::OnFrame() {
    timer += frame::Delta();
    if (timer < SAVE_PERIOD) return;
    timer = 0;
    World::SavePosition(key, Owner().Position());
}
