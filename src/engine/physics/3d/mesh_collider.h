#pragma once

#include "engine/physics/3d/collider.h"

class Mesh;

/// Triangles to collide with and to cast rays at, from either side.
/// In content: `mesh: {vertices: [[0, 0, 0], ...], triangles: [0, 1, 2, ...], uvs: [[0, 0], ...]}`.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    /// The unit square about the origin until it is set.
    const CollisionMesh& Triangles() const { return *mesh; }
    /// Throws when an index names no vertex.
    void SetTriangles(CollisionMesh triangles);
    /// Takes a copy of a drawn mesh, with its texture coordinates.
    void SetMesh(const Mesh& drawn);

    /// Collides as the smallest convex shape round the triangles. Two meshes only meet if one of them is convex.
    bool convex = false;

private:
    static std::shared_ptr<const CollisionMesh> UnitSquare();
    ColliderGeometry MakeGeometry(Vec3 worldScale) const override;

    std::shared_ptr<const CollisionMesh> mesh = UnitSquare();
};
