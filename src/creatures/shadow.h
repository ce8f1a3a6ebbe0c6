#pragma once

#include "engine/render/sprite_renderer.h"

/// A shadow that stays on the floor under its target, however that jumps, turns or grows.
class Shadow : public Component {
public:
    static void Describe(Type<Shadow>& type);

    /// None: the node that it is made under.
    Ref<Node> target;
    /// Above the floor.
    float offset = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    Ref<SpriteRenderer> sprite;
};
