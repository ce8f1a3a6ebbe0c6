/*
 * Registers the three timer components with the engine in one call.
 */
#include "world/timers/register.h"

#include "world/timers/speed_up_timer.h"
#include "world/timers/timer.h"
#include "world/timers/timer_canvas.h"

void RegisterWorldTimers() {
    RegisterComponents<SpeedUpTimer, Timer, TimerCanvas>();
}
