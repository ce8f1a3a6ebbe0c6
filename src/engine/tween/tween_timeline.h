#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/easing.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"

/// The state behind a `Tween` handle: its delay, loops and callbacks. Private to this folder.
class TweenTimeline {
public:
    explicit TweenTimeline(Object& target, double duration) : target(target), duration(duration) {}
    virtual ~TweenTimeline() = default;

    bool IsActive() const { return !ended && target; }
    /// With the delay and all loops.
    double Length() const;
    /// Shows the state at `time`, counted from before the delay. True once that is the end.
    bool Seek(double time);
    /// Back to before the start, silently. Start values that were already read are kept.
    void Rewind();

    Ref<Object> target;
    std::string id;
    /// Of one loop.
    double duration;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    Event<> onStart;
    Event<> onUpdate;
    Event<> onComplete;

    double elapsed = 0;
    int64_t firstFrame = 0;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;
    /// Moved on by a sequence instead of the clock.
    bool nested = false;

protected:
    virtual void ReadStart() {}
    /// `time` is within one loop.
    virtual void Show(double time, bool backwards) = 0;
    virtual void ShowStart() = 0;

private:
    void CrossInto(int64_t nextLoop);
    bool RunsBackwards(int64_t index) const { return loopMode == LoopMode::Yoyo && index % 2 == 1; }

    static constexpr double BEFORE_START = -1;

    double position = BEFORE_START;
    int64_t loop = 0;
    bool started = false;
};

/// Changes one value.
class ValueTimeline : public TweenTimeline {
public:
    ValueTimeline(Object& target, float seconds, std::function<tween::Setter()> begin);

private:
    void ReadStart() override;
    void Show(double time, bool backwards) override;
    void ShowStart() override;

    std::function<tween::Setter()> begin;
    tween::Setter set;
};

/// Plays other timelines, each from its own moment.
class SequenceTimeline : public TweenTimeline {
public:
    explicit SequenceTimeline(Object& target) : TweenTimeline(target, 0) {}

    void Insert(double start, std::shared_ptr<TweenTimeline> timeline);
    double LastStart() const { return entries.empty() ? 0 : entries.back().start; }

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenTimeline> timeline;
    };

    void Show(double time, bool backwards) override;
    void ShowStart() override;

    std::vector<Entry> entries;
};
