#pragma once

#include "engine/scene/component.h"

/// Puts its rectangle back at `pos` in the frame after each time that it is shown.
class StayInPositionOnEnable : public Component {
public:
    static void Describe(Type<StayInPositionOnEnable>& type);

private:
    void OnEnable() override { isDue = true; }
    void OnFrame() override;

    Vec2 pos{0};
    bool isDue = false;
};
