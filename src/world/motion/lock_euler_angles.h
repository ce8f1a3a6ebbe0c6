#pragma once

#include "engine/scene/component.h"

/// Keeps its node upright however its parents turn.
class LockEulerAngles : public Component {
    void OnFrame() override { Owner().SetRotation(FromEuler(Vec3(0))); }
};
