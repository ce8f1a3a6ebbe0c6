#pragma once

#include <vector>

#include "engine/render/renderer.h"

/// A smooth stroke with round ends through some points. It sorts by its node's depth, not by that of the points.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(DrawList& list) override;

    std::vector<Vec3> points = {Vec3(0), Vec3(0)};
    /// Whether the points are in the world, or in the node's space.
    bool worldSpace = true;
    float width = 0.1f;
    Color startColor;
    Color endColor;
};
