#include "engine/physics/2d/physics_2d.h"

#include <algorithm>

#include "engine/physics/2d/figure_2d.h"
#include "engine/physics/2d/simulation_2d.h"

namespace physics2d {
namespace {

/// A probe of no size would cover nothing; it stands for a point.
constexpr float MIN_PROBE_SIZE = 0.002f;

std::vector<Collider2D*> AllIn(const Figure2D& probe, LayerMask mask) {
    const auto overlaps = [&](Collider2D& collider) { return collider.CurrentFigure().Overlaps(probe); };
    return Simulation2D::Instance().Search(mask, overlaps);
}

}  // namespace

Vec2 Gravity() {
    return Simulation2D::Instance().gravity;
}

void SetGravity(Vec2 gravity) {
    Simulation2D::Instance().gravity = gravity;
}

void IgnoreLayers(int a, int b, bool ignore) {
    Simulation2D::Instance().ignoredLayers.Set(a, b, ignore);
}

bool AreLayersIgnored(int a, int b) {
    return Simulation2D::Instance().ignoredLayers.Has(a, b);
}

Collider2D* At(Vec2 point, LayerMask mask) {
    const std::vector<Collider2D*> all = AllAt(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> AllAt(Vec2 point, LayerMask mask) {
    return Simulation2D::Instance().Search(mask, [point](Collider2D& collider) { return collider.Contains(point); });
}

std::vector<Collider2D*> AllInCircle(Vec2 center, float radius, LayerMask mask) {
    Figure2D probe;
    probe.AddCircle(Mat4(1), center, std::max(radius, MIN_PROBE_SIZE));
    return AllIn(probe, mask);
}

std::vector<Collider2D*> AllInBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    Mat4 place = glm::mat4_cast(FromEuler({0, 0, degrees}));
    place[3] = Vec4(center, 0, 1);
    Figure2D probe;
    probe.AddBox(place, Vec2(0), glm::max(glm::abs(size), MIN_PROBE_SIZE));
    return AllIn(probe, mask);
}

std::vector<RayHit2D> RaycastAll(Vec2 origin, Vec2 direction, float reach, LayerMask mask) {
    direction = Normalized(direction);
    std::vector<RayHit2D> hits;
    for (Collider2D* collider : Simulation2D::Instance().Search(mask, [](Collider2D&) { return true; })) {
        const auto hit = collider->CurrentFigure().Raycast(origin, direction, reach);
        if (hit) hits.push_back({collider, origin + direction * hit->distance, hit->normal, hit->distance});
    }
    std::ranges::stable_sort(hits, {}, &RayHit2D::distance);
    return hits;
}

}  // namespace physics2d
