#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// Stretches its node's line between two others.
class AttachRope : public Component {
public:
    static void Describe(Type<AttachRope>& type);

private:
    void OnStart() override;
    // Late, so that the rope does not trail behind what rigs and tweens move.
    void OnLateFrame() override;

    Ref<Node> point1;
    Ref<Node> point2;
    Ref<LineRenderer> lineRenderer;
};
