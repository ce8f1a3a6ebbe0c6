#include "engine/physics/2d/figure_2d.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr float MIN_LENGTH = 1e-5f;
constexpr float MIN_AREA = 1e-6f;

const b2Transform IDENTITY(b2Vec2(0, 0), b2Rot(0));

b2Vec2 Project(const Mat4& matrix, Vec2 point) {
    return ToBox2D(Vec2(matrix * Vec4(point, 0, 1)));
}

float SignedArea(std::span<const b2Vec2> corners) {
    float doubled = 0;
    for (size_t i = 2; i < corners.size(); ++i)
        doubled += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return doubled / 2;
}

}  // namespace

void Figure2D::Clear() {
    pieces.clear();
}

template <class Shape>
void Figure2D::Add(const Shape& shape) {
    b2AABB box;
    shape.ComputeAABB(&box, IDENTITY, 0);
    if (pieces.empty()) bounds = box;
    bounds.Combine(box);
    pieces.push_back({std::make_unique<Shape>(shape), box});
}

void Figure2D::AddCircle(const Mat4& matrix, Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = Project(matrix, center);
    circle.m_radius = radius * std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    if (circle.m_radius > MIN_LENGTH) Add(circle);
}

// Filled in by hand, because b2PolygonShape::Set welds close corners and then asserts on slivers.
void Figure2D::AddConvex(const Mat4& matrix, std::span<const Vec2> corners) {
    b2PolygonShape polygon;
    polygon.m_radius = 0;
    polygon.m_count = static_cast<int>(std::min<size_t>(corners.size(), b2_maxPolygonVertices));
    const std::span<b2Vec2> vertices(polygon.m_vertices, polygon.m_count);
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = Project(matrix, corners[i]);

    const float area = SignedArea(vertices);
    if (!(std::abs(area) > MIN_AREA)) return;
    if (area < 0) std::ranges::reverse(vertices);
    for (size_t i = 0; i < vertices.size(); ++i) {
        polygon.m_normals[i] = b2Cross(vertices[(i + 1) % vertices.size()] - vertices[i], 1.0f);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += (1.0f / static_cast<float>(vertices.size())) * vertices[i];
    }
    Add(polygon);
}

void Figure2D::AddBox(const Mat4& matrix, Vec2 center, Vec2 size) {
    const Vec2 low = center - size / 2.0f;
    const Vec2 high = center + size / 2.0f;
    AddConvex(matrix, std::array{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)});
}

void Figure2D::AddSegment(const Mat4& matrix, Vec2 from, Vec2 to) {
    b2EdgeShape edge;
    edge.m_radius = 0;
    edge.SetTwoSided(Project(matrix, from), Project(matrix, to));
    if (b2Distance(edge.m_vertex1, edge.m_vertex2) > MIN_LENGTH) Add(edge);
}

bool Figure2D::Contains(Vec2 point) const {
    const b2Vec2 spot = ToBox2D(point);
    if (!b2TestOverlap(bounds, b2AABB{spot, spot})) return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (Piece(i).TestPoint(IDENTITY, spot)) return true;
    }
    return false;
}

bool Figure2D::Overlaps(const Figure2D& other) const {
    if (!b2TestOverlap(bounds, other.bounds)) return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = 0; j < other.pieces.size(); ++j) {
            if (!b2TestOverlap(pieces[i].bounds, other.pieces[j].bounds)) continue;
            if (b2TestOverlap(&Piece(i), 0, &other.Piece(j), 0, IDENTITY, IDENTITY)) return true;
        }
    }
    return false;
}

Vec2 Figure2D::ClosestPoint(Vec2 point) const {
    if (Contains(point)) return point;
    const b2Vec2 spot = ToBox2D(point);
    b2DistanceInput input;
    input.proxyB.Set(&spot, 1, 0);
    input.transformA = input.transformB = IDENTITY;
    input.useRadii = true;

    Vec2 closest = point;
    float shortest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < pieces.size(); ++i) {
        input.proxyA.Set(&Piece(i), 0);
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (output.distance >= shortest) continue;
        shortest = output.distance;
        closest = FromBox2D(output.pointA);
    }
    return closest;
}

std::optional<Figure2D::RayHit> Figure2D::Raycast(Vec2 origin, Vec2 direction, float reach) const {
    if (Contains(origin)) return RayHit{0, -direction};
    if (direction == Vec2(0)) return std::nullopt;
    // With a ray one unit long, Box2D's fractions are distances.
    b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction), reach};
    std::optional<RayHit> nearest;
    for (size_t i = 0; i < pieces.size(); ++i) {
        b2RayCastOutput hit;
        if (!Piece(i).RayCast(&hit, ray, IDENTITY, 0)) continue;
        nearest = RayHit{hit.fraction, FromBox2D(hit.normal)};
        ray.maxFraction = hit.fraction;
    }
    return nearest;
}
