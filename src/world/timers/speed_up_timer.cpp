/*
 * Reads one timer twice per refresh, as it stands and with a video's skip taken off, and shows the
 * results on two canvases. Until `Init` has named that timer, a refresh does nothing.
 */
#include "world/timers/speed_up_timer.h"

#include "world/timers/timer.h"
#include "world/timers/timer_canvas.h"

void SpeedUpTimer::Describe(Type<SpeedUpTimer>& type) {
    type.Field("timer", &SpeedUpTimer::timer).Field("timerSpeedUp", &SpeedUpTimer::timerSpeedUp);
}

void SpeedUpTimer::Init(Timer& eggTimer) {
    wait = eggTimer;
    Refresh();
}

void SpeedUpTimer::Refresh() {
    if (!wait) return;
    const float skip = wait->VideoSkipMinutes();
    timer->Show(wait->SecondsLeft(), wait->Progress());
    timerSpeedUp->Show(wait->SecondsLeft(skip), wait->Progress(skip));
}
