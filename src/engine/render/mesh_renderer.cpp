/*
 * Hands the mesh's triangles to the draw list without a texture, so that the material's is used.
 */
#include "engine/render/mesh_renderer.h"

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh && material) list.AddTriangles(nullptr, mesh->Vertices(), mesh->Indices());
}

std::optional<Rect> MeshRenderer::LocalBounds() const {
    // Without a mesh it returns an empty rectangle, since `nullopt` would count as in view
    // everywhere.
    return mesh ? mesh->LocalBounds() : Rect{};
}
