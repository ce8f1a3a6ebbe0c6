#pragma once

#include "engine/scene/component.h"

/// Wiggles one of several nodes sideways, and every few seconds another. Each rests at x 0 in a holder of its own.
class RandomItemShake : public Component {
public:
    static void Describe(Type<RandomItemShake>& type);

    void StartShake();

private:
    void OnStart() override;
    void OnFrame() override;

    float speed = 1;
    float amount = 1;
    float minTime = 2;
    float maxTime = 4;
    std::vector<Ref<Node>> objList;

    std::vector<Vec3> beginPos;
    int itemIndex = 0;
    float shakeTime = 0;
    float shakeTimer = 0;
};
