#pragma once

#include "engine/scene/component.h"

class Timer;
class TimerCanvas;

/// Sets an egg's wait as it is beside what a video would leave of it, and counts both down.
class SpeedUpTimer : public Component {
public:
    static void Describe(Type<SpeedUpTimer>& type);

    void Init(Timer& eggTimer);

private:
    void OnFrame() override { Refresh(); }
    void Refresh();

    Ref<Timer> wait;
    Ref<TimerCanvas> timer;
    Ref<TimerCanvas> timerSpeedUp;
};
