#pragma once

#include "engine/scene/component.h"

/// Repeats a share of every move that another node makes.
class MirrorTargetMovement : public Component {
public:
    static void Describe(Type<MirrorTargetMovement>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    float weight = 0;
    Ref<Node> target;
    Vec3 lastTargetPosition{0};
};
