/*
 * Answers queries about the 3D world and changes its global settings, all through the one
 * Simulation3D. Sphere queries share SearchSphere, which tests a probe volume against each
 * collider that the mask lets through. Ray queries test each such collider's volume and sort the
 * hits by distance.
 */
#include "engine/physics/3d/physics.h"

#include <algorithm>

#include "engine/physics/3d/collision_volume.h"
#include "engine/physics/3d/simulation_3d.h"

namespace physics {
namespace {

/// Calls `found(Collider&)` for the colliders in a sphere until it answers false.
template <class Found>
void SearchSphere(Vec3 center, float radius, LayerMask mask, Found found) {
    // Kept between calls so that a repeated radius reuses its shape. The probe is shared, so
    // `found` must not start another sphere search.
    static CollisionVolume probe;
    probe.SetGeometry(SphereGeometry{radius});
    probe.SetPose({center});
    Simulation3D& simulation = Simulation3D::Instance();
    for (Collider* collider : simulation.Colliders()) {
        if (!mask.Has(collider->Owner().layer) || !simulation.Overlap(probe, collider->CurrentVolume())) continue;
        if (!found(*collider)) return;
    }
}

}  // namespace

Vec3 Gravity() {
    return Simulation3D::Instance().gravity;
}

void SetGravity(Vec3 gravity) {
    Simulation3D::Instance().gravity = gravity;
    // Sleeping bodies are left out of the solve and would otherwise hang still under the new
    // gravity.
    Simulation3D::Instance().WakeAll();
}

void IgnoreLayers(int a, int b, bool ignore) {
    Simulation3D::Instance().ignoredLayers.Set(a, b, ignore);
}

bool AreLayersIgnored(int a, int b) {
    return Simulation3D::Instance().ignoredLayers.Has(a, b);
}

std::vector<Collider*> AllInSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<Collider*> all;
    SearchSphere(center, radius, mask, [&](Collider& collider) {
        all.push_back(&collider);
        return true;
    });
    return all;
}

bool AnyInSphere(Vec3 center, float radius, LayerMask mask) {
    bool any = false;
    SearchSphere(center, radius, mask, [&](Collider&) {
        any = true;
        // One hit is enough, so this ends the search.
        return false;
    });
    return any;
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float reach, LayerMask mask) {
    // Volumes expect a direction of length 1; this also makes each distance one in world units,
    // whatever length the caller passed.
    direction = Normalized(direction);
    if (direction == Vec3(0)) return {};
    std::vector<RayHit> hits;
    for (Collider* collider : Simulation3D::Instance().Colliders()) {
        if (!mask.Has(collider->Owner().layer)) continue;
        const auto hit = collider->CurrentVolume().Raycast(origin, direction, reach);
        if (hit) hits.push_back({collider, origin + direction * hit->distance, hit->normal, hit->distance, hit->uv});
    }
    // Stable, so hits at the same distance stay in the order in which their colliders were
    // enabled.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask mask) {
    // Tests and sorts all colliders' hits even though only the first is returned.
    const std::vector<RayHit> hits = RaycastAll(origin, direction, reach, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace physics
