#pragma once

#include "engine/scene/component.h"

class Collider2D;
class ScaleByZ;

/// Swells its node while a creature is dragged over the node's 2D collider, to say "drop it here".
class HoverFeedback : public Component {
public:
    static void Describe(Type<HoverFeedback>& type);

    Collider2D& DropArea() const;

    /// Off while the toy or bed is taken.
    bool canHover = true;

private:
    void OnCreate() override;
    void OnFrame() override;
    bool IsUnderDraggedObject() const;

    Ref<ScaleByZ> scaleByZ;
    float scaleStrength = 0.1f;

    bool hovering = false;
    float startZScale = 1;
    float animationTime = 0;
    float smoothScale = 0;
    float scaleVelocity = 0;
};
