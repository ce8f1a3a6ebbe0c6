#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"

/// Flat triangles in a node's space. They show from both sides.
class Mesh {
public:
    /// One unit square about the origin, showing a whole texture.
    static const std::shared_ptr<Mesh>& Quad();

    /// Three indices make a triangle. Throws when one names no vertex.
    void Set(std::vector<Vertex> newVertices, std::vector<uint16_t> newIndices);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint16_t>& Indices() const { return indices; }
    const Rect& LocalBounds() const { return bounds; }

private:
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    Rect bounds;
};
