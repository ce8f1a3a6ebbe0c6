#pragma once

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

/// Slides the room's camera for as long as it is held.
class NavBtn : public Component, public ITouchable {
public:
    static void Describe(Type<NavBtn>& type);

    void OnTouch(std::shared_ptr<QuovTouch> finger) override { touch = std::move(finger); }

private:
    void OnFrame() override;

    /// In world units a second, to the right.
    float speed = 0;
    std::shared_ptr<QuovTouch> touch;
};
