#pragma once

#include "engine/scene/node.h"

/// Where a part of a toy belongs, for putting it back after a ride has moved it.
class RestingPose {
public:
    RestingPose() = default;
    explicit RestingPose(Node& part) : part(part), position(part.LocalPosition()), rotation(part.LocalRotation()) {}

    void Restore() const {
        part->SetLocalPosition(position);
        part->SetLocalRotation(rotation);
    }

private:
    Ref<Node> part;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};
