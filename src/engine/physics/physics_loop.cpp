/*
 * Passes each stage of the game loop on to the 3D world and then to the 2D one, with the frame's
 * physics fraction for smoothing.
 */
#include "engine/physics/physics_loop.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/simulation_2d.h"
#include "engine/physics/3d/simulation_3d.h"

namespace physics {

void BeginStep() {
    Simulation3D::Instance().BeginStep();
    Simulation2D::Instance().BeginStep();
}

void Step() {
    Simulation3D::Instance().Step();
    Simulation2D::Instance().Step();
}

void Smooth() {
    Simulation3D::Instance().Smooth(frame::PhysicsFraction());
    Simulation2D::Instance().Smooth(frame::PhysicsFraction());
}

}  // namespace physics
