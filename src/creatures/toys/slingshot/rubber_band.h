#pragma once

#include "engine/render/sprite_renderer.h"

/// Stretches the picture on its node, from the pivot at its left end, to another node.
class RubberBand : public Component {
public:
    static void Describe(Type<RubberBand>& type);

private:
    void OnCreate() override { picture = Owner().Require<SpriteRenderer>(); }
    void OnLateFrame() override;

    Ref<Node> end;
    Ref<SpriteRenderer> picture;
};
