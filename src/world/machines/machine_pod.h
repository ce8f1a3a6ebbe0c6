#pragma once

#include "engine/scene/component.h"

class BaseAnimalBehaviour;

/// What the pods of both machines do with a creature. A pod is a node with a 2D box collider, which takes drops only
/// while the pod is free.
namespace machine_pod {

void TakeIn(Node& pod, BaseAnimalBehaviour& animal);
/// Opens the pod that the creature was in for the next drop.
void Vacate(BaseAnimalBehaviour& animal);

/// The creature is happy for that long, and then crouches for its jump.
Routine CheerAndCrouch(Ref<BaseAnimalBehaviour> animal, float cheerSeconds);
/// It jumps onto the floor in front of the machine, and is its own again.
Routine JumpOut(Ref<BaseAnimalBehaviour> animal, float flightSeconds);

}  // namespace machine_pod
