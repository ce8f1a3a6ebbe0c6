#pragma once

#include "engine/render/mesh_renderer.h"

/// Gives its node's mesh a place in the drawing order.
class MeshRenderedLayer : public Component {
public:
    static void Describe(Type<MeshRenderedLayer>& type) {
        type.Field("orderInLayer", &MeshRenderedLayer::orderInLayer);
    }

private:
    void OnStart() override { Owner().Require<MeshRenderer>().sortingOrder = orderInLayer; }

    int orderInLayer = 0;
};
