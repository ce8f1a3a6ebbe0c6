#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Tells the flying prototype when the screen is pressed, held and let go.
class FlyingGameInputManager : public Component {
public:
    static inline Ref<FlyingGameInputManager> instance;

    static void Describe(Type<FlyingGameInputManager>& type);

    Event<> OnTouchStart;
    Event<> OnTouch;
    Event<> OnTouchEnd;

private:
    void OnCreate() override;
    void OnFrame() override;
};
