#pragma once

#include <memory>
#include <optional>

#include "engine/physics/3d/collider_geometry.h"
#include "engine/physics/body_pose.h"

class btCollisionObject;
class btCollisionShape;
class btTriangleMesh;
class Collider;

/// A posed shape as Bullet sees it. Private to this folder.
class CollisionVolume {
public:
    struct RayHit {
        float distance = 0;
        Vec3 normal{0};
        Vec2 uv{0};
    };

    /// A volume without a collider only serves as the probe of a query.
    explicit CollisionVolume(Collider* collider = nullptr);
    ~CollisionVolume();

    /// True when it differs from the last. Comes before the first pose.
    bool SetGeometry(const ColliderGeometry& value);
    void SetPose(const BodyPose& value);
    const BodyPose& CurrentPose() const { return pose; }

    /// Moments of inertia for a mass of 1.
    Vec3 Inertia() const;
    /// Half of the shape's smallest extent.
    float InnerRadius() const { return innerRadius; }
    bool BoundsTouch(Vec3 otherMin, Vec3 otherMax) const;
    Vec3 Min() const { return min; }
    Vec3 Max() const { return max; }
    /// `direction` has length 1. A ray that starts inside a convex shape misses it.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach) const;

    btCollisionObject& Object() const { return *object; }

    Collider* const collider;
    /// Whether the shape or pose changed since overlaps were last looked for.
    bool moved = true;

private:
    std::unique_ptr<btCollisionShape> MakeShape(const SphereGeometry& sphere);
    std::unique_ptr<btCollisionShape> MakeShape(const BoxGeometry& box);
    std::unique_ptr<btCollisionShape> MakeShape(const CapsuleGeometry& capsule);
    std::unique_ptr<btCollisionShape> MakeShape(const MeshGeometry& mesh);
    void UpdateBounds();
    Vec2 UvAt(Vec3 point, int triangle) const;

    ColliderGeometry geometry;
    BodyPose pose;
    Vec3 min{0};
    Vec3 max{0};
    float innerRadius = 0;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};
