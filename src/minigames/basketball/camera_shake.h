#pragma once

#include "engine/scene/component.h"

/// Shakes the camera for `shakeDuration` seconds, harder at first.
class CameraShake : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    /// Seconds of shaking left.
    float shakeDuration = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<Node> camTransform;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec3 originalPos{0};
};
