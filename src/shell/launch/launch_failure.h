#pragma once

#include "engine/scene/component.h"

/// Tells the player that the launch screen could not be loaded. It needs nothing of the pack or the host.
class LaunchFailure : public Component {
public:
    static void Describe(Type<LaunchFailure>& type);

    void Quit();

private:
    void OnFrame() override;
};
