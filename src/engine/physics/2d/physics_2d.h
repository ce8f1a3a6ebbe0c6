#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/2d/collider_2d.h"

struct RayHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// The 2D world. Queries see every enabled collider, triggers too, where it is at that moment. They answer with the
/// one nearest to the viewer (the lowest z) first, and at equal z with the one that was enabled first.
namespace physics2d {

inline constexpr float ENDLESS = std::numeric_limits<float>::infinity();

Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// Lets all colliders of the two layers pass through each other unnoticed. It lasts across scenes.
void IgnoreLayers(int a, int b, bool ignore = true);
bool AreLayersIgnored(int a, int b);

/// The first of `AllAt`, or null.
Collider2D* At(Vec2 point, LayerMask mask = {});
std::vector<Collider2D*> AllAt(Vec2 point, LayerMask mask = {});
std::vector<Collider2D*> AllInCircle(Vec2 center, float radius, LayerMask mask = {});
std::vector<Collider2D*> AllInBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask mask = {});

/// Nearest along the ray first. A ray hits a collider that it starts inside at once, even with no direction.
std::vector<RayHit2D> RaycastAll(Vec2 origin, Vec2 direction, float reach = ENDLESS, LayerMask mask = {});

}  // namespace physics2d
