#pragma once

#include "engine/scene/component.h"

/// Draws its node smaller the farther back in the room it stands.
class ScaleByZ : public Component {
public:
    /// How many nodes have been nudged apart in depth since the room opened.
    static inline int offs = 0;

    static void Describe(Type<ScaleByZ>& type);
    static float ScaleAtZ(float z);

    void Scale();

    float scaleMultiplier = 1;

private:
    void OnCreate() override { Scale(); }
    void OnStart() override;
    void OnFrame() override { Scale(); }

    /// Gives it a depth of its own, so that two on one spot never swap places in the drawing order.
    bool incrementOffset = false;
};
