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
    if (uvs.size() != verts.size()) throw DataError("there must be as many uvs as verts");
}

void CustomMeshFilter::OnStart() {
    std::vector<Vertex> vertices(verts.size());
    for (size_t index = 0; index < verts.size(); ++index) {
        vertices[index].position = verts[index];
        vertices[index].uv = uvs.at(index);
    }
    meshFilter->mesh = std::make_shared<Mesh>();
    meshFilter->mesh->Set(std::move(vertices), {tris.begin(), tris.end()});
}
