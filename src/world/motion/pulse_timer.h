#pragma once

/// What a pulse animator is doing.
enum class LerpState { Neutral, Lerp, Delay, RandomScale, CustomScale, ScaleToCurve, LoopToCurve };

/// The clock that the pulse animators share: one pulse blends from 0 to 1 and back.
class PulseTimer {
public:
    /// Moves on by this frame's time; true when that ended a pulse.
    bool Advance(float speed);
    bool IsUsedUp() const { return lerpCount != 0 && lerpCounter >= lerpCount; }
    float Blend() const;
    void Rewind() { lerpTimer = defaultTimer; }
    /// Rewinds, and forgets the pulses made.
    void Reset();

    /// Starts a wait.
    void Delay(float seconds);
    /// Waits one frame more; true once the wait is over.
    bool AdvanceDelay();

    /// 0 pulses for ever.
    int lerpCount = 1;
    float defaultTimer = -0.01f;
    float lerpDuration = 1;
    float delayTime = 0;

    float lerpTimer = -0.01f;
    int lerpCounter = 0;
    float delayTimer = 0;
};

/// Lists the clock's settings as fields of the component that derives from it.
template <class Described>
void DescribePulse(Described& type) {
    type.Field("lerpCount", &PulseTimer::lerpCount)
        .Field("defaultTimer", &PulseTimer::defaultTimer)
        .Field("lerpDuration", &PulseTimer::lerpDuration)
        .Field("delayTime", &PulseTimer::delayTime);
}
