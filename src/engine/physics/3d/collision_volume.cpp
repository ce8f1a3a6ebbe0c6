/*
 * Turns a collider's geometry and pose into a Bullet collision object, and answers bounds, inertia
 * and ray questions about it. SetGeometry comes first: it picks the matching MakeShape overload,
 * hands the shape to the object and measures it. SetPose then moves the object. Both end in
 * UpdateBounds, which renews the world-space box that BoundsTouch compares and raises the moved
 * flag. Raycast uses that box to reject rays early, then lets Bullet test the shape itself and
 * asks UvAt for the texture coordinate of the triangle that was hit.
 */
#include "engine/physics/3d/collision_volume.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>

#include "engine/physics/3d/bullet_math.h"

namespace {

/// Flat and zero-scaled shapes keep this much thickness, which Bullet needs.
constexpr float MIN_EXTENT = 0.001f;
// Bullet adds this margin outside a hull's points, so it is kept small to stop the hull from
// colliding well before its visible surface.
constexpr float HULL_MARGIN = 0.005f;

/// Also remembers which triangle of a mesh was hit.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    // Bullet reports a result only when it is nearer than the last, so the triangle stored by the
    // final call belongs to the closest hit. Shapes without triangles pass no shape info and leave
    // it at -1.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        if (result.m_localShapeInfo) triangle = result.m_localShapeInfo->m_triangleIndex;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }

    int triangle = -1;
};

}  // namespace

CollisionVolume::CollisionVolume(Collider* collider)
    : collider(collider), object(std::make_unique<btCollisionObject>()) {
    // Leads from a Bullet object back to its volume, so the volume must stay at one address for as
    // long as the object is in use.
    object->setUserPointer(this);
}

// Defined here because the unique_ptr members need the complete Bullet types, which the header
// only declares.
CollisionVolume::~CollisionVolume() = default;

bool CollisionVolume::SetGeometry(const ColliderGeometry& value) {
    // The test for a shape matters on the first call: a sphere of radius 0 equals the default
    // geometry and would otherwise never get one. Meshes compare by pointer, so an equal copy at
    // another address still rebuilds the shape.
    if (shape && value == geometry) return false;
    geometry = value;
    shape = std::visit([this](const auto& kind) { return MakeShape(kind); }, geometry);
    object->setCollisionShape(shape.get());

    btVector3 low;
    btVector3 high;
    // Measured without the pose, so that turning the body does not change the radius. A box of 2 x
    // 4 x 0.1 gives 0.05.
    shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 extent = high - low;
    innerRadius = extent[extent.minAxis()] / 2;
    UpdateBounds();
    return true;
}

void CollisionVolume::SetPose(const BodyPose& value) {
    if (value == pose) return;
    pose = value;
    object->setWorldTransform(ToBullet(pose));
    UpdateBounds();
}

// Needs a shape, which is why geometry has to be set before a pose.
void CollisionVolume::UpdateBounds() {
    btVector3 low;
    btVector3 high;
    shape->getAabb(object->getWorldTransform(), low, high);
    min = FromBullet(low);
    max = FromBullet(high);
    moved = true;
}

std::unique_ptr<btCollisionShape> CollisionVolume::MakeShape(const SphereGeometry& sphere) {
    return std::make_unique<btSphereShape>(std::max(sphere.radius, MIN_EXTENT));
}

std::unique_ptr<btCollisionShape> CollisionVolume::MakeShape(const BoxGeometry& box) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(box.size / 2.0f, MIN_EXTENT)));
}

std::unique_ptr<btCollisionShape> CollisionVolume::MakeShape(const CapsuleGeometry& capsule) {
    const float radius = std::max(capsule.radius, MIN_EXTENT);
    // Bullet's capsule height leaves out the two round caps. Length 2 with radius 0.5 gives a
    // shaft of 1; a length of 1 or less leaves only the minimum shaft, nearly a sphere.
    const float shaft = std::max(capsule.length - 2 * radius, MIN_EXTENT);
    if (capsule.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (capsule.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    return std::make_unique<btCapsuleShape>(radius, shaft);
}

std::unique_ptr<btCollisionShape> CollisionVolume::MakeShape(const MeshGeometry& source) {
    if (source.mesh->triangles.size() < 3) return std::make_unique<btEmptyShape>();
    const std::vector<int>& indices = source.mesh->triangles;
    const auto corner = [&](size_t i) { return ToBullet(source.mesh->vertices[indices[i]] * source.scale); };

    if (source.convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(HULL_MARGIN);
        // False puts off the bounds update, which would otherwise run for each point; one
        // recalcLocalAabb after the loop does it for all of them.
        for (size_t i = 0; i < indices.size(); ++i) hull->addPoint(corner(i), false);
        hull->recalcLocalAabb();
        return hull;
    }
    // Bullet's mesh shape refers to this triangle list and does not copy it, so the list is a
    // member declared before the shape and outlives it. Triangles go in by content order, which
    // lets UvAt use Bullet's triangle index directly.
    triangles = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

Vec3 CollisionVolume::Inertia() const {
    btVector3 inertia(1, 1, 1);
    // Bullet computes no inertia for triangle meshes, so these and empty shapes keep 1 about each
    // axis.
    if (shape->isConvex()) shape->calculateLocalInertia(1, inertia);
    return FromBullet(inertia);
}

bool CollisionVolume::BoundsTouch(Vec3 otherMin, Vec3 otherMax) const {
    // Boxes that merely share a face count as touching.
    return glm::all(glm::lessThanEqual(min, otherMax)) && glm::all(glm::lessThanEqual(otherMin, max));
}

std::optional<CollisionVolume::RayHit> CollisionVolume::Raycast(Vec3 origin, Vec3 direction, float reach) const {
    // An endless ray has no precision left, so it stops just beyond the shape.
    reach = std::min(reach, glm::distance(origin, min) + glm::distance(min, max) + 1);
    const Vec3 end = origin + direction * reach;
    // The cut above also keeps an infinite reach from turning a zero component of the direction
    // into NaN here.
    if (!BoundsTouch(glm::min(origin, end), glm::max(origin, end))) return std::nullopt;

    NearestHit hit(ToBullet(origin), ToBullet(end));
    btCollisionWorld::rayTestSingle(ToBullet(BodyPose{origin}), ToBullet(BodyPose{end}), object.get(), shape.get(),
                                    object->getWorldTransform(), hit);
    if (!hit.hasHit()) return std::nullopt;
    // The fraction runs from 0 at the origin to 1 at the end, so it times reach is the distance,
    // given a direction of length 1.
    return RayHit{reach * hit.m_closestHitFraction, FromBullet(hit.m_hitNormalWorld),
                  UvAt(FromBullet(hit.m_hitPointWorld), hit.triangle)};
}

Vec2 CollisionVolume::UvAt(Vec3 point, int triangle) const {
    const auto* source = std::get_if<MeshGeometry>(&geometry);
    if (!source || triangle < 0 || source->mesh->uvs.size() != source->mesh->vertices.size()) return Vec2(0);
    const CollisionMesh& mesh = *source->mesh;
    // Undoes only rotation and position. The scale stays in, so the corners are scaled before they
    // are compared with this point.
    const Vec3 local = glm::inverse(pose.rotation) * (point - pose.position);
    const auto index = [&](int corner) { return mesh.triangles[triangle * 3 + corner % 3]; };
    const auto spoke = [&](int corner) { return mesh.vertices[index(corner)] * source->scale - local; };

    // Each corner weighs as much as the area between the point and the opposite side.
    Vec2 sum(0);
    float total = 0;
    for (int corner = 0; corner < 3; ++corner) {
        // The cross product is twice the area, but the 2 cancels in the division by total. At
        // corner 0 the other two weights are zero, which yields exactly its coordinate. A triangle
        // without area has a total of 0 and gets (0, 0).
        const float weight = glm::length(glm::cross(spoke(corner + 1), spoke(corner + 2)));
        sum += mesh.uvs[index(corner)] * weight;
        total += weight;
    }
    return total > 0 ? sum / total : Vec2(0);
}
