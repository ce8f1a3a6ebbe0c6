#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class Rig;

/// A creature of a small kind, chosen as it starts, in the crowd behind a prototype, bobbing to its own beat.
class BobbingUnicornSpectator : public Component {
public:
    static void Describe(Type<BobbingUnicornSpectator>& type);

private:
    void OnFrame() override;

    Ref<Rig> skeletonAnimation;
    /// Rises and falls around 0.5, so the bobbing does not drift.
    Curve bobbingCurve;
    float minSpeed = 0.5f;
    float maxSpeed = 1.5f;
    float minHeight = 0.2f;
    float maxHeight = 0.6f;

    float bobbingSpeed = 0;
    float bobbingHeight = 0;
    float timer = 0;
    bool initialized = false;
};
