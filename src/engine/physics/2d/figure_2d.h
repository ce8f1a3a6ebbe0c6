#pragma once

#include <box2d/b2_shape.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// A flat shape made of Box2D's convex pieces. Private to this folder.
///
/// Pieces are added through a matrix, which may mirror or flatten them; what is left without extent is dropped.
class Figure2D {
public:
    struct RayHit {
        float distance = 0;
        Vec2 normal{0};
    };

    void Clear();
    void AddCircle(const Mat4& matrix, Vec2 center, float radius);
    /// At most eight corners, in either winding.
    void AddConvex(const Mat4& matrix, std::span<const Vec2> corners);
    void AddBox(const Mat4& matrix, Vec2 center, Vec2 size);
    void AddSegment(const Mat4& matrix, Vec2 from, Vec2 to);

    size_t PieceCount() const { return pieces.size(); }
    const b2Shape& Piece(size_t index) const { return *pieces[index].shape; }
    /// The corners of the bounds; only meaningful with pieces.
    Vec2 Min() const { return FromBox2D(bounds.lowerBound); }
    Vec2 Max() const { return FromBox2D(bounds.upperBound); }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Figure2D& other) const;
    Vec2 ClosestPoint(Vec2 point) const;
    /// `direction` has length 1. A ray that starts inside hits at once.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float reach) const;

private:
    struct Entry {
        std::unique_ptr<b2Shape> shape;
        b2AABB bounds;
    };

    template <class Shape>
    void Add(const Shape& shape);

    std::vector<Entry> pieces;
    b2AABB bounds{};
};
