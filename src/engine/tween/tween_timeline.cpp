/*
 * Turns a time into what a tween shows and which callbacks fire. Seek maps the time to a loop and
 * a moment within it, finishes any loops passed on the way, then calls Show. A value timeline
 * passes the eased share to its setter, while a sequence seeks each entry at its own time, so the
 * same steps repeat one level down. A callback may kill the tween, which is why IsActive is asked
 * again between steps.
 */
#include "engine/tween/tween_timeline.h"

#include <limits>

namespace {

/// Frame times do not add up exactly; a tween this close to its end is there.
constexpr double TOLERANCE = 1e-5;

}  // namespace

double TweenTimeline::Length() const {
    return loops == Tween::ENDLESS ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool TweenTimeline::Seek(double time) {
    if (!IsActive()) return true;
    if (time + TOLERANCE < delay) {
        Rewind();
        return false;
    }
    const bool atEnd = time + TOLERANCE >= Length();
    const double now = std::max((atEnd ? Length() : time) - delay, 0.0);
    // A sequence keeps seeking steps that are over; their time is capped at the end, so they stop
    // here and do not complete twice.
    if (now == position) return atEnd;
    const bool retreating = now < position;
    position = now;

    if (!started) {
        started = true;
        onStart.Fire();
        if (IsActive()) ReadStart();
    }
    // At the end the division would name a loop too many: three loops of 2 s end at 6, and 6 / 2
    // is 3, but the last index is 2.
    CrossInto(atEnd ? loops - 1 : duration > 0 ? static_cast<int64_t>(now / duration) : 0);
    const double within = atEnd ? duration : Clamp(static_cast<float>(now - duration * loop), 0, duration);
    // A yoyo loop that is itself being rewound moves forwards again, so two reversals cancel out.
    if (IsActive()) Show(RunsBackwards(loop) ? duration - within : within, RunsBackwards(loop) != retreating);
    if (IsActive()) onUpdate.Fire();
    if (!atEnd || !IsActive()) return atEnd;

    // Over before its callback runs, so that the callback may kill or restart its target's tweens.
    ended = !nested;
    // A nested step is not marked as ended, because a looping sequence has to play it again.
    onComplete.Fire();
    return true;
}

void TweenTimeline::CrossInto(int64_t nextLoop) {
    // Shows the far end of each loop passed, so that a long frame skips no step of a sequence.
    // Yoyo needs no return to the start, as its next loop begins where this one stopped.
    for (; loop < nextLoop && IsActive(); ++loop) {
        Show(RunsBackwards(loop) ? 0 : duration, RunsBackwards(loop));
        if (loopMode == LoopMode::Restart && IsActive()) ShowStart();
    }
    loop = nextLoop;
}

void TweenTimeline::Rewind() {
    if (position == BEFORE_START || !IsActive()) return;
    position = BEFORE_START;
    loop = 0;
    ShowStart();
}

ValueTimeline::ValueTimeline(Object& target, float seconds, std::function<tween::Setter()> begin)
    : TweenTimeline(target, std::max(seconds, 0.0f)), begin(std::move(begin)) {}

void ValueTimeline::ReadStart() {
    set = begin();
}

void ValueTimeline::Show(double time, bool) {
    const float share = duration > 0 ? static_cast<float>(time / duration) : 1;
    if (set) set(curve.keys.empty() ? Eased(ease, share) : curve.Evaluate(share * curve.Duration()));
}

// Without a duration Show would give the end value, so there is no start to show.
void ValueTimeline::ShowStart() {
    if (duration > 0) Show(0, true);
}

void SequenceTimeline::Insert(double start, std::shared_ptr<TweenTimeline> timeline) {
    timeline->nested = true;
    // An endless step would make the length of the sequence infinite.
    if (timeline->loops == Tween::ENDLESS) timeline->loops = 1;
    duration = std::max(duration, start + timeline->Length());
    entries.push_back({start, std::move(timeline)});
}

// Going backwards, the last entry is undone first, so that the earliest has the final say over a
// value they share. An entry whose start lies ahead gets a negative time and rewinds.
void SequenceTimeline::Show(double time, bool backwards) {
    for (size_t i = 0; i < entries.size() && IsActive(); ++i) {
        // A copy, because a callback may add entries.
        const Entry entry = entries[backwards ? entries.size() - 1 - i : i];
        entry.timeline->Seek(time - entry.start);
    }
}

void SequenceTimeline::ShowStart() {
    for (size_t i = entries.size(); i-- > 0;) entries[i].timeline->Rewind();
}
