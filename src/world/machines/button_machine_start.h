#pragma once

#include "world/machines/machine_button.h"

/// Starts the matching machine.
class ButtonMachineStart : public MachineButton {
private:
    void OnFrame() override;
};
