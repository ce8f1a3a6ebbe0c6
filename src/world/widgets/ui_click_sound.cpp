/*
 * Plays its sound on the press, not on the click, so it is heard even if no click follows.
 */
#include "world/widgets/ui_click_sound.h"

#include "world/audio/sound_controller.h"

void UIClickSound::Describe(Type<UIClickSound>& type) {
    type.Field("sound", &UIClickSound::sound);
}

void UIClickSound::OnPointerDown(const PointerEvent&) {
    SoundController::instance->PlaySound(sound);
}
