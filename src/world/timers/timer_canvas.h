#pragma once

#include "engine/scene/component.h"

class Text;

/// A time left and its bar, on the egg-skip popup.
class TimerCanvas : public Component {
public:
    static void Describe(Type<TimerCanvas>& type);

    void Show(double secondsLeft, float progress);

private:
    Ref<Text> timeLeft;
    /// A full bar that slides in from the left, behind a mask.
    Ref<Node> maskedProgress;
};
