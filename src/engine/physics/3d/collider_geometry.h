#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/math.h"

template <class T>
class Type;

/// Triangles to collide with.
struct CollisionMesh {
    static void Describe(Type<CollisionMesh>& type);

    std::vector<Vec3> vertices;
    /// Three indices into `vertices` for each triangle.
    std::vector<int> triangles;
    /// One for each vertex, or none.
    std::vector<Vec2> uvs;
};

struct SphereGeometry {
    float radius = 0;
    bool operator==(const SphereGeometry&) const = default;
};

struct BoxGeometry {
    Vec3 size{0};
    bool operator==(const BoxGeometry&) const = default;
};

struct CapsuleGeometry {
    float radius = 0;
    /// From tip to tip.
    float length = 0;
    int axis = 1;
    bool operator==(const CapsuleGeometry&) const = default;
};

struct MeshGeometry {
    std::shared_ptr<const CollisionMesh> mesh;
    Vec3 scale{1};
    bool convex = false;
    bool operator==(const MeshGeometry&) const = default;
};

/// A collider's shape round its own centre, in world units.
using ColliderGeometry = std::variant<SphereGeometry, BoxGeometry, CapsuleGeometry, MeshGeometry>;
