#pragma once

#include <chrono>

#include "engine/scene/component.h"
#include "world/touch/quov_touch.h"

class BoxCollider2D;
class WorldText;

/// A wall-clock countdown above an egg, a bed seat or the matching machine. It moves itself up to its grandparent
/// when it is created, so it is placed two levels below its owner. Moments are those of `wallclock`.
class Timer : public Component, public ITouchable {
public:
    static void Describe(Type<Timer>& type);

    /// Starts the wait. Its beginning is saved under `startKey`, or with `load` read back from there.
    void SetTime(double target, bool load, std::string_view startKey);
    void SetTime(std::chrono::duration<double> length, bool load, std::string_view startKey);
    void SetSkipMinutes(float minutes) { skipMinutes = minutes; }
    /// True once, at the first call after the wait has ended.
    bool IsDone();

    void Show() { SetShowing(true); }
    void Hide() { SetShowing(false); }
    void OnTouch(std::shared_ptr<QuovTouch> touch) override;

    /// Never negative. `alsoSkipped` is in minutes, on top of `skipMinutes`.
    double SecondsLeft(double alsoSkipped = 0) const;
    /// From 0 to 1.
    float Progress(double alsoSkipped = 0) const;
    /// A long wait loses a share of itself to a video, a short one a fixed number of minutes.
    bool IsLongWait() const;
    float VideoSkipMinutes() const;

    double targetTime = 0;
    /// The wait ends this much before `targetTime`.
    float skipMinutes = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetShowing(bool on);
    void UpdateText();

    Ref<WorldText> timerText;
    Ref<Node> box;
    /// Its x scale is the progress, and its parent is the track.
    Ref<Node> progressBar;
    bool matchingTimer = false;

    Ref<BoxCollider2D> timerCollider;
    double startTime = 0;
    bool started = false;
    bool showing = false;
    int64_t shownSeconds = -1;
};

/// "09:01", or from an hour on "01:05:30". A second that has begun counts whole.
std::string CountdownText(double seconds);
