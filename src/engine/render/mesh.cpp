/*
 * Keeps a mesh's triangles together with the bounds worked out from them. `Set` is the one place
 * that changes them, so indices and bounds fit the vertices.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

const std::shared_ptr<Mesh>& Mesh::Quad() {
    static const std::shared_ptr<Mesh> quad = [] {
        std::vector<Vertex> corners;
        // The position is the uv less a half: uv (1, 0) lands at (0.5, -0.5).
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) corners.push_back({uv - 0.5f, uv});
        auto mesh = std::make_shared<Mesh>();
        mesh->Set(std::move(corners), {std::begin(QUAD_INDICES), std::end(QUAD_INDICES)});
        return mesh;
    }();
    return quad;
}

void Mesh::Set(std::vector<Vertex> newVertices, std::vector<uint16_t> newIndices) {
    const auto isVertex = [&](uint16_t index) { return index < newVertices.size(); };
    // Checked before anything is moved, so a throw leaves the old mesh whole. An empty index list
    // passes.
    if (newIndices.size() % 3 != 0 || !std::ranges::all_of(newIndices, isVertex)) {
        throw std::invalid_argument("A mesh's indices must name its vertices, three to a triangle");
    }
    vertices = std::move(newVertices);
    indices = std::move(newIndices);

    // Starting from a vertex and not from zero keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vec2 min = vertices.empty() ? Vec2(0) : vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = Rect::FromCorners(min, max);
}
