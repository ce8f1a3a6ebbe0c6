/*
 * Tells a stiff four-vertex piece from a bending mesh, measures its extent and gives it a new
 * shape. Meshes are shared and const, so Copy and Reshape put a new one behind the pointer, and
 * attachments linked to the old mesh keep it as it was.
 */
#include "engine/rig/rig_attachment.h"

#include <algorithm>

#include "engine/render/draw_list.h"

bool RigAttachment::IsRegion() const {
    if (!mesh || mesh->vertices.size() != 4) return false;
    const RigVertex& first = mesh->vertices.front();
    return std::ranges::all_of(mesh->vertices, [&](const RigVertex& vertex) {
        return vertex.blend == 0 && vertex.bones[0] == first.bones[0];
    });
}

RigAttachment RigAttachment::Copy() const {
    RigAttachment copy = *this;
    if (mesh) copy.mesh = std::make_shared<const RigMesh>(*mesh);
    return copy;
}

Rect RigAttachment::Area() const {
    if (!mesh || mesh->vertices.empty()) return {};
    Vec2 low = mesh->vertices.front().position;
    Vec2 high = low;
    for (const RigVertex& vertex : mesh->vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::FromCorners(low, high);
}

void RigAttachment::Reshape(const Rect& area) {
    // Read before the mesh is replaced below. Bone 0 serves when there is no vertex to take one
    // from.
    const std::uint16_t bone = mesh && !mesh->vertices.empty() ? mesh->vertices.front().bones[0] : 0;
    RigMesh quad;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        quad.vertices.push_back({area.Min() + corner * area.Size(), corner, {bone, bone}, 0});
    }
    quad.indices.assign(std::begin(QUAD_INDICES), std::end(QUAD_INDICES));
    quad.outline = quad.vertices;
    mesh = std::make_shared<const RigMesh>(std::move(quad));
}
