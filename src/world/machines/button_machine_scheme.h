#pragma once

#include "world/machines/machine_button.h"

/// Opens the recipe picture.
class ButtonMachineScheme : public MachineButton {
private:
    void OnFrame() override;
};
