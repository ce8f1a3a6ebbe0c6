#pragma once

#include "engine/scene/component.h"

/// Destroys its node some time after it is told to.
class DestroyTimer : public Component {
public:
    static void Describe(Type<DestroyTimer>& type);

    void DestroyIn(float seconds);

private:
    void OnFrame() override;

    float time = 0;
    bool begin = false;
    float timer = 0;
};
