#pragma once

#include "engine/scene/component.h"

class MeshRenderer;

/// A four-cornered mesh that is written out in its scene.
class CustomMeshFilter : public Component {
public:
    static void Describe(Type<CustomMeshFilter>& type);

private:
    void OnStart() override;
    void CheckLengths() const;

    Ref<MeshRenderer> meshFilter;
    std::vector<Vec2> verts = std::vector(4, Vec2(0));
    std::vector<Vec2> uvs = std::vector(4, Vec2(0));
    std::vector<int> tris = std::vector(6, 0);
};
