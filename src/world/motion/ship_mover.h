#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Sails to and fro, and changes its pace only while nobody is looking. Its picture faces left.
class ShipMover : public Component {
public:
    static void Describe(Type<ShipMover>& type);

    void ChooseNewTimer();
    void ChooseNewSpeed();
    void CheckOrientation();

private:
    void OnStart() override;
    void OnFrame() override;

    float minX = 0;
    float maxX = 0;
    std::vector<float> switchSpeedAfterTime;
    /// Like `currentSpeed`, in units for each sixtieth of a second.
    std::vector<float> speeds;
    float timeUntilSwitch = 0;
    float currentSpeed = 0;
    Ref<Renderer> picture;
};
