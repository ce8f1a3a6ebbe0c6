/*
 * Supplies mesh colliders with triangles, from content, from a drawn mesh or from a default
 * square. Both setters end in SetTriangles, which checks the indices before it replaces the shared
 * mesh. MakeGeometry passes that mesh on by pointer, so its triangles are not copied for each
 * collider.
 */
#include "engine/physics/3d/mesh_collider.h"

#include <algorithm>

#include "engine/render/mesh.h"

void CollisionMesh::Describe(Type<CollisionMesh>& type) {
    type.Field("vertices", &CollisionMesh::vertices)
        .Field("triangles", &CollisionMesh::triangles)
        .Field("uvs", &CollisionMesh::uvs);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>()
        .Property("mesh", &MeshCollider::Triangles, &MeshCollider::SetTriangles)
        .Field("convex", &MeshCollider::convex);
}

void MeshCollider::SetTriangles(CollisionMesh triangles) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(triangles.vertices); };
    // Shape building and texture lookup index the vertices unchecked and rely on this test. It
    // runs before the assignment, so a throw leaves the old mesh in place.
    if (!std::ranges::all_of(triangles.triangles, isVertex)) throw DataError("a mesh's triangle names no vertex");
    // A new object each time, never an edit in place: geometries compare meshes by pointer and
    // would miss a changed content.
    mesh = std::make_shared<CollisionMesh>(std::move(triangles));
}

void MeshCollider::SetMesh(const Mesh& drawn) {
    CollisionMesh copy;
    for (const Vertex& vertex : drawn.Vertices()) {
        // Drawn positions are flat, so they land in the plane z = 0.
        copy.vertices.emplace_back(vertex.position, 0);
        copy.uvs.push_back(vertex.uv);
    }
    copy.triangles.assign(drawn.Indices().begin(), drawn.Indices().end());
    SetTriangles(std::move(copy));
}

std::shared_ptr<const CollisionMesh> MeshCollider::UnitSquare() {
    static const auto square = std::make_shared<const CollisionMesh>(CollisionMesh{
        .vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
        .triangles = {0, 1, 2, 0, 2, 3},
        .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
    });
    return square;
}

ColliderGeometry MeshCollider::MakeGeometry(Vec3 worldScale) const {
    return MeshGeometry{mesh, worldScale, convex};
}
