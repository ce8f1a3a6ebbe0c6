/*
 * Passes the node's x and z to World::OnFloor once, at start.
 */
#include "world/motion/put_object_on_ground.h"

#include "world/world.h"

void PutObjectOnGround::OnStart() {
    const Vec3 position = Owner().Position();
    Owner().SetPosition(World::OnFloor(position.x, position.z));
}
