#include "creatures/shadow.h"

#include "world/world.h"

namespace {

constexpr float BEHIND_TARGET = 0.01f;

}  // namespace

void Shadow::Describe(Type<Shadow>& type) {
    type.Field("target", &Shadow::target).Field("offset", &Shadow::offset);
}

void Shadow::OnCreate() {
    if (!target) target = Owner().Parent();
    sprite = Owner().Get<SpriteRenderer>();
}

void Shadow::OnStart() {
    // It keeps its own size, not that of a target which is still growing in.
    if (World::instance) Owner().SetParent(World::instance->gameParent.Get(), false);
}

void Shadow::OnLateFrame() {
    if (!target) return Owner().Destroy();
    if (sprite) sprite->SetEnabled(target->IsActive());
    const Vec3 above = target->Position();
    Owner().SetPosition({above.x, World::GetYFromZ(above.z) + offset, above.z + BEHIND_TARGET});
}
