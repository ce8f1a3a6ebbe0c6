/*
 * Registers an effect's node with the controller while it is enabled, and makes coins seem to
 * spin.
 */
#include "minigames/jumper/jumper_effect.h"

#include "engine/core/frame.h"
#include "minigames/jumper/jumper_controller.h"

void JumperEffectV2::Describe(Type<JumperEffectV2>& /*type*/) {}

void JumperEffectV2::OnEnable() {
    if (JumperControllerV2::instance) JumperControllerV2::instance->Track(Owner());
}

// What the scene itself holds is enabled before the controller exists.
void JumperEffectV2::OnStart() {
    if (JumperControllerV2::instance) JumperControllerV2::instance->Track(Owner());
}

void JumperEffectV2::OnDisable() {
    if (JumperControllerV2::instance) JumperControllerV2::instance->Untrack(Owner());
}

void JumperCoinV2::Describe(Type<JumperCoinV2>& type) {
    type.Field("spinSpeed", &JumperCoinV2::spinSpeed);
}

void JumperCoinV2::OnFrame() {
    const Vec3 scale = Owner().LocalScale();
    // The sine swings the width between 1 and -1, replacing the scene's own x scale. At a
    // spinSpeed of 4 a full turn takes about 1.57 seconds.
    Owner().SetLocalScale({std::sin(spinSpeed * static_cast<float>(frame::Time())), scale.y, scale.z});
}
