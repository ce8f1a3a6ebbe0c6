#pragma once

#include "minigames/prototypes/flying/power_ups/line_renderer_controller.h"

/// Shoots, now and then, the nearest obstacle straight ahead of the creature; a shot obstacle counts as a coin.
class DestructionLaser : public LineRendererController {
public:
    static void Describe(Type<DestructionLaser>& type);

    void Shoot();

private:
    void UpdateCall() override;

    float shootingInterval = 0.5f;
    float shootingTimer = 0;
};
