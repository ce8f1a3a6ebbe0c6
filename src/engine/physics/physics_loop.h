#pragma once

/// What the game loop asks of both worlds, 3D and 2D.
namespace physics {

/// Before the components' physics steps: nodes get their bodies' exact poses.
void BeginStep();
/// After them: moves the bodies, then announces contacts and triggers.
void Step();
/// After a frame's steps: nodes show their bodies between the last two.
void Smooth();

}  // namespace physics

void RegisterPhysics();
