#include "engine/physics/3d/spring_joint.h"

#include "engine/core/frame.h"

void SpringJoint::Describe(Type<SpringJoint>& type) {
    type.Field("connected", &SpringJoint::connected)
        .Field("stiffness", &SpringJoint::stiffness)
        .Field("damping", &SpringJoint::damping);
}

// The force as it will be at the end of the step, which keeps even the stiffest spring from blowing up.
void SpringJoint::OnPhysicsStep() {
    if (!connected || !connected->IsRunning() || connected->mass <= 0) return;
    const Vec3 stretch = Owner().Position() - connected->Owner().Position();
    const float braking = damping + stiffness * frame::PHYSICS_STEP;
    const Vec3 force = stiffness * stretch - braking * connected->Velocity();
    connected->AddForce(force / (1 + braking * frame::PHYSICS_STEP / connected->mass));
}
