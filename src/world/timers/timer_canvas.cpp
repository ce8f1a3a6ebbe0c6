/*
 * Writes a time left as text and slides a full bar to match the progress.
 */
#include "world/timers/timer_canvas.h"

#include "engine/ui/text.h"
#include "world/timers/timer.h"

namespace {

constexpr float BAR_LENGTH = 158;

}  // namespace

void TimerCanvas::Describe(Type<TimerCanvas>& type) {
    type.Field("timeLeft", &TimerCanvas::timeLeft).Field("maskedProgress", &TimerCanvas::maskedProgress);
}

void TimerCanvas::Show(double secondsLeft, float progress) {
    timeLeft->text = CountdownText(secondsLeft);
    // Progress 0 puts the bar a whole length to the left, 0.25 puts it at -118.5 and 1 at 0.
    maskedProgress->SetLocalPosition({(progress - 1) * BAR_LENGTH, 0, 0});
}
