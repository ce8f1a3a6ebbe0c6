#pragma once

#include "engine/scene/component.h"

/// Widens its camera's view on a narrow screen, so that a prototype's play area is seen whole from 4:3 to portrait.
/// Set on the camera's node, it acts as it is made, before the games measure the screen.
class LeastViewWidth : public Component {
public:
    static void Describe(Type<LeastViewWidth>& type);

private:
    void OnCreate() override;

    float halfWidth = 6;
    /// Keeps the bottom of the view where it was and lets the view grow upwards, for a scene with ground along it.
    bool keepBottom = false;
};
