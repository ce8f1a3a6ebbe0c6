/*
 * Runs the base button's frame step, then on a click prepares the recipe popup with Init before
 * showing it, and plays the click sound.
 */
#include "world/machines/button_machine_scheme.h"

#include "world/audio/sound_controller.h"
#include "world/machines/popup_matching_scheme.h"
#include "world/world.h"

void ButtonMachineScheme::OnFrame() {
    MachineButton::OnFrame();
    if (!clicked()) return;
    PopupMatchingScheme& picture = *World::instance->machineSchemePopup;
    picture.Init();
    picture.Show();
    SoundController::instance->PlaySound(Sounds::ButtonClick);
}
