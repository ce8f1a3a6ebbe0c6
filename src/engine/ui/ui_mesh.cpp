/*
 * Gathers triangles into shared vertex and index lists, divided into parts of one look each.
 * Everything added passes through `Append`, which extends the last part or starts another, so
 * parts keep the order of adding. Indices count from their own part's first vertex, so they only
 * make sense beside that part's vertices.
 */
#include "engine/ui/ui_mesh.h"

#include <limits>

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    parts.clear();
}

void UiMesh::AddTriangles(const Texture* texture, std::span<const Vertex> corners, std::span<const uint16_t> triangles,
                          Color tint, Blend blend) {
    Append({texture, blend}, corners, triangles, tint);
}

void UiMesh::AddQuad(const Look& look, const Rect& area, const Rect& uv, Color color, float slant) {
    static constexpr uint16_t TRIANGLES[] = {0, 1, 2, 0, 2, 3};
    // Half the lean goes each way, so the middle stays put: at height 20 and slant 0.2 the bottom
    // moves 2 left and the top 2 right.
    const Vec2 lean(area.height * slant / 2, 0);
    const Vertex corners[] = {
        {area.Min() - lean, uv.Min()},
        {Vec2(area.Max().x, area.y) - lean, {uv.Max().x, uv.y}},
        {area.Max() + lean, uv.Max()},
        {Vec2(area.x, area.Max().y) + lean, {uv.x, uv.Max().y}},
    };
    Append(look, corners, TRIANGLES, color);
}

std::span<const Vertex> UiMesh::VerticesOf(const Part& part) const {
    return std::span(vertices).subspan(part.firstVertex, part.vertexCount);
}

std::span<const uint16_t> UiMesh::IndicesOf(const Part& part) const {
    return std::span(indices).subspan(part.firstIndex, part.indexCount);
}

Rect UiMesh::Extent() const {
    if (vertices.empty()) return {};
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

void UiMesh::Append(const Look& look, std::span<const Vertex> corners, std::span<const uint16_t> triangles,
                    Color tint) {
    if (triangles.empty()) return;
    // Only the last part is tried, as joining an earlier one would change the drawing order. The
    // limit keeps indices within 16 bits: 16,383 quads fit, and the next starts a new part.
    const bool joinsLast = !parts.empty() && parts.back().look == look &&
                           parts.back().vertexCount + corners.size() <= std::numeric_limits<uint16_t>::max();
    if (!joinsLast) parts.push_back({look, vertices.size(), 0, indices.size(), 0});

    Part& part = parts.back();
    // Must come before `vertexCount` grows: a part's second quad turns 0 1 2 into 4 5 6.
    for (const uint16_t index : triangles) indices.push_back(static_cast<uint16_t>(part.vertexCount + index));
    for (const Vertex& corner : corners) vertices.push_back({corner.position, corner.uv, corner.color * tint});
    part.vertexCount += corners.size();
    part.indexCount += triangles.size();
}
