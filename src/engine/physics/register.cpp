/*
 * Registers the 3D components and then the 2D ones with the engine, in one call. Collider is
 * listed ahead of SphereCollider, which derives from it and names it as its base when described.
 */
#include "engine/physics/2d/box_collider_2d.h"
#include "engine/physics/2d/circle_collider_2d.h"
#include "engine/physics/2d/edge_collider_2d.h"
#include "engine/physics/2d/polygon_collider_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "engine/physics/3d/box_collider.h"
#include "engine/physics/3d/capsule_collider.h"
#include "engine/physics/3d/mesh_collider.h"
#include "engine/physics/3d/sphere_collider.h"
#include "engine/physics/3d/spring_joint.h"
#include "engine/physics/physics_loop.h"

void RegisterPhysics() {
    RegisterComponents<RigidBody, SpringJoint, Collider, SphereCollider, BoxCollider, CapsuleCollider, MeshCollider>();
    RegisterComponents<RigidBody2D, Collider2D, CircleCollider2D, BoxCollider2D, PolygonCollider2D, EdgeCollider2D>();
}
