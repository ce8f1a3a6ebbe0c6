#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

/// Paints a mesh with the renderer's material. Without a material it shows nothing.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

    /// Set in code; the unit square until then.
    std::shared_ptr<Mesh> mesh = Mesh::Quad();
};
