/*
 * Builds a mesh at start from corners, texture coordinates and triangles given as fields, and
 * hands it to a renderer. `CheckLengths` is registered with the fields and holds the rules that
 * the building relies on.
 */
#include "world/widgets/custom_mesh_filter.h"

#include "engine/render/mesh_renderer.h"

void CustomMeshFilter::Describe(Type<CustomMeshFilter>& type) {
    type.Field("meshFilter", &CustomMeshFilter::meshFilter)
        .Field("verts", &CustomMeshFilter::verts)
        .Field("uvs", &CustomMeshFilter::uvs)
        .Field("tris", &CustomMeshFilter::tris)
        .Check(&CustomMeshFilter::CheckLengths);
}

void CustomMeshFilter::CheckLengths() const {
    // `OnStart` pairs the two lists by index.
    if (uvs.size() != verts.size()) throw DataError("there must be as many uvs as verts");
    // Else the mesh is refused only when the scene runs.
    if (tris.size() % 3 != 0) throw DataError("tris must name three corners to a triangle");
    // With four corners, 0 to 3 pass, while -1 and 4 are refused.
    const auto isCorner = [&](int index) { return index >= 0 && static_cast<size_t>(index) < verts.size(); };
    if (!std::ranges::all_of(tris, isCorner)) throw DataError("tris must name corners that verts has");
}

void CustomMeshFilter::OnStart() {
    std::vector<Vertex> vertices(verts.size());
    for (size_t index = 0; index < verts.size(); ++index) {
        vertices[index].position = verts[index];
        vertices[index].uv = uvs.at(index);
    }
    // A new mesh takes the place of the renderer's old one, so a mesh that others may share is not
    // altered.
    meshFilter->mesh = std::make_shared<Mesh>();
    meshFilter->mesh->Set(std::move(vertices), {tris.begin(), tris.end()});
}
