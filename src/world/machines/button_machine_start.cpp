/*
 * Runs the base button's frame step, then on a click plays the sound and has the machine begin
 * matching.
 */
#include "world/machines/button_machine_start.h"

#include "world/audio/sound_controller.h"
#include "world/machines/machine.h"

void ButtonMachineStart::OnFrame() {
    MachineButton::OnFrame();
    if (!clicked()) return;
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    machine->BeginMatching();
}
