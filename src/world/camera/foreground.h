#pragma once

#include "engine/scene/component.h"

class BoxCollider;

/// Sizes the invisible floor and walls, each of which is optional, from the floor's measures.
class Foreground : public Component {
public:
    static void Describe(Type<Foreground>& type);

    void Resize();
    /// The offset is how far the slant of the side walls moves their far ends inwards.
    void ResizeColliders(float sideWallOffsetX);

private:
    void OnStart() override { Resize(); }

    // In tens of units.
    float sceneLength = 3;
    float sceneDepth = 0.5f;
    float sideWallAngle = 10;
    Ref<BoxCollider> bottomCollider;
    Ref<BoxCollider> backCollider;
    Ref<BoxCollider> leftCollider;
    Ref<BoxCollider> rightCollider;
};
