#pragma once

#include "engine/scene/component.h"

/// Stands its node on the room's floor, at the depth that it has.
class PutObjectOnGround : public Component {
    void OnStart() override;
};
