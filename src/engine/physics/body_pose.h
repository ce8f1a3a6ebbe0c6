#pragma once

#include "engine/core/math.h"

/// A place and an orientation, without scale.
struct BodyPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    /// A pose given relative to this one, in the space that this one is given in.
    BodyPose operator*(const BodyPose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    bool operator==(const BodyPose&) const = default;
};
