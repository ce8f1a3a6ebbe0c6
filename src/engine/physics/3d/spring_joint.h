#pragma once

#include "engine/physics/3d/rigid_body.h"

/// Pulls a body towards this node, as if by a spring with no length of its own.
class SpringJoint : public Component {
public:
    static void Describe(Type<SpringJoint>& type);

    /// While it is empty, the joint does nothing.
    Ref<RigidBody> connected;
    /// The force for each unit of distance.
    float stiffness = 50;
    /// The braking force for each unit of speed.
    float damping = 5;

private:
    void OnPhysicsStep() override;
};
