/*
 * Keeps two separate clocks, one for pulses and one for the wait before them, both driven by frame
 * time.
 */
#include "world/motion/pulse_timer.h"

#include "engine/core/frame.h"
#include "engine/core/math.h"

bool PulseTimer::Advance(float speed) {
    lerpTimer += frame::Delta() * speed;
    // With the default settings, a pulse at speed 5 ends after about 0.4 seconds.
    if (lerpTimer <= 2 * lerpDuration) return false;
    Rewind();
    ++lerpCounter;
    return true;
}

float PulseTimer::Blend() const {
    return PingPong(lerpTimer, 1);
}

void PulseTimer::Reset() {
    Rewind();
    lerpCounter = 0;
}

void PulseTimer::Delay(float seconds) {
    delayTime = seconds;
    delayTimer = 0;
}

bool PulseTimer::AdvanceDelay() {
    delayTimer += frame::Delta();
    return delayTimer >= delayTime;
}
