#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/3d/collider.h"

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    /// The texture coordinate, on a mesh that has them and is not convex.
    Vec2 uv;
};

/// The 3D world. Queries see every enabled collider, triggers too, where it is at that moment.
namespace physics {

inline constexpr float ENDLESS = std::numeric_limits<float>::infinity();

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Lets all colliders of the two layers pass through each other unnoticed.
void IgnoreLayers(int a, int b, bool ignore = true);
bool AreLayersIgnored(int a, int b);

/// In the order they were enabled.
std::vector<Collider*> AllInSphere(Vec3 center, float radius, LayerMask mask = {});
bool AnyInSphere(Vec3 center, float radius, LayerMask mask = {});

/// Nearest first. A ray misses a collider that it starts inside.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float reach = ENDLESS, LayerMask mask = {});
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach = ENDLESS, LayerMask mask = {});

}  // namespace physics
