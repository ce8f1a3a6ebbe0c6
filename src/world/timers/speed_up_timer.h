#pragma once

#include "engine/scene/component.h"

class Timer;
class TimerCanvas;

/// Sets an egg's wait as it is beside what a video would leave of it.
class SpeedUpTimer : public Component {
public:
    static void Describe(Type<SpeedUpTimer>& type);

    void Init(const Timer& wait);

private:
    Ref<TimerCanvas> timer;
    Ref<TimerCanvas> timerSpeedUp;
};
