#pragma once

#include "engine/physics/body_pose.h"

/// What the contact solver needs to know of a moving body.
struct BodyMotion {
    /// The centre of mass and the orientation, in the world.
    BodyPose pose;
    Vec3 velocity{0};
    /// In radians a second.
    Vec3 spin{0};
    /// What gravity and forces add to the velocity during the step.
    Vec3 acceleration{0};
    float mass = 1;
    Vec3 inertia{1};
    /// 0 along or about a frozen axis, else 1.
    Vec3 moveFreedom{1};
    Vec3 turnFreedom{1};
};
