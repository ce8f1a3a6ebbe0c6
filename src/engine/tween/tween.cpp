/*
 * Runs all tweens from one list of timelines, which `Step` moves on and clears of finished ones. A
 * `Tween` is a handle that shares its timeline, so the `With` and `On` calls change the running
 * tween itself and do nothing on an empty handle. Killing only marks a timeline as ended, and
 * completing seeks it to its end first. Sequences take in the timelines of their steps, and nested
 * timelines are left out of stepping and of searches.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/tween/tween_timeline.h"

namespace {

using Timelines = std::vector<std::shared_ptr<TweenTimeline>>;

/// In the order they were made.
Timelines& Running() {
    static Timelines timelines;
    return timelines;
}

template <class Kind, class... Args>
std::shared_ptr<TweenTimeline> Start(Args&&... args) {
    const auto timeline = std::make_shared<Kind>(std::forward<Args>(args)...);
    // A tween made in frame 10 first moves in frame 11, so settings chained onto it after this
    // call are in place by then.
    timeline->firstFrame = frame::Count() + 1;
    return Running().emplace_back(timeline);
}

// Also decides what `Step` keeps: a timeline that has become nested leaves the list just as an
// ended one does.
bool IsFreeRunning(const std::shared_ptr<TweenTimeline>& timeline) {
    return timeline->IsActive() && !timeline->nested;
}

/// A copy, because callbacks may start more.
template <class Predicate>
std::vector<Tween> Matching(Predicate matches) {
    std::vector<Tween> found;
    for (const auto& timeline : Running()) {
        if (IsFreeRunning(timeline) && matches(*timeline)) found.emplace_back(timeline);
    }
    return found;
}

std::vector<Tween> TweensOf(const Object& target) {
    return Matching([&](const TweenTimeline& timeline) { return timeline.target == &target; });
}

/// A tween that throws is dropped, or it would throw in every frame.
void SeekSafely(TweenTimeline& timeline, double time) {
    // Starts as true, so that a throw before the assignment counts as the end.
    bool over = true;
    Guarded([&] { over = timeline.Seek(time); });
    if (over) timeline.ended = true;
}

SequenceTimeline& AsSequence(const std::shared_ptr<TweenTimeline>& timeline) {
    // The cast is unchecked, so this is only for timelines that `TweenSequence` started.
    return static_cast<SequenceTimeline&>(*timeline);
}

}  // namespace

Tween Tween::WithEase(Ease ease) const {
    if (timeline) timeline->ease = ease;
    return *this;
}

Tween Tween::WithCurve(const Curve& curve) const {
    if (timeline) timeline->curve = curve;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (timeline) timeline->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::WithLoops(int count, LoopMode mode) const {
    if (!timeline) return *this;
    // A count of -1 means endless, 0 becomes 1, and 3 stays 3.
    timeline->loops = count < 0 ? ENDLESS : std::max(count, 1);
    timeline->loopMode = mode;
    return *this;
}

Tween Tween::WithId(std::string id) const {
    if (timeline) timeline->id = std::move(id);
    return *this;
}

Tween Tween::Unscaled() const {
    if (timeline) timeline->unscaled = true;
    return *this;
}

Tween Tween::OnStart(Object& owner, std::function<void()> callback) const {
    if (timeline) timeline->onStart.Add(owner, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Object& owner, std::function<void()> callback) const {
    if (timeline) timeline->onUpdate.Add(owner, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Object& owner, std::function<void()> callback) const {
    if (timeline) timeline->onComplete.Add(owner, std::move(callback));
    return *this;
}

void Tween::Pause() const {
    if (timeline) timeline->paused = true;
}

void Tween::Resume() const {
    if (timeline) timeline->paused = false;
}

void Tween::Kill() const {
    // The timeline stays in the list until the next `Step` removes it, and no completion callback
    // is run here.
    if (timeline) timeline->ended = true;
}

void Tween::Complete() const {
    if (!IsActive()) return;
    // Its callback may replace this very handle.
    const std::shared_ptr<TweenTimeline> kept = timeline;
    // An endless tween has no end to seek to, so it stops where it is.
    if (kept->loops != ENDLESS) SeekSafely(*kept, kept->Length());
    kept->ended = true;
}

bool Tween::IsActive() const {
    return timeline && timeline->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !timeline->paused;
}

Wait Tween::operator co_await() const {
    // The wait also ends when the tween is killed, and at once for an empty handle. The captured
    // copy keeps the timeline alive until then.
    return Until([tween = *this] { return !tween.IsActive(); });
}

TweenSequence::TweenSequence(Object& target) : Tween(Start<SequenceTimeline>(target)) {}

TweenSequence TweenSequence::Then(const Tween& step) const {
    // Placed at the present end of the sequence, whereas `With` places its step at the start that
    // `LastStart` gives.
    if (step.timeline) AsSequence(timeline).Insert(timeline->duration, step.timeline);
    return *this;
}

TweenSequence TweenSequence::With(const Tween& step) const {
    if (step.timeline) AsSequence(timeline).Insert(AsSequence(timeline).LastStart(), step.timeline);
    return *this;
}

TweenSequence TweenSequence::Rest(float seconds) const {
    // Only moves the end: with a duration of 1, a rest of 0.5 makes the next `Then` begin at 1.5.
    timeline->duration += std::max(seconds, 0.0f);
    return *this;
}

TweenSequence TweenSequence::Call(Object& owner, std::function<void()> callback) const {
    // A step of no length and with no setter, there only for its completion callback.
    return Then(tween::Custom(owner, 0, [] { return nullptr; }).OnComplete(owner, std::move(callback)));
}

namespace tween {

TweenSequence Chain(Object& target) {
    return TweenSequence(target);
}

Tween Custom(Object& target, float seconds, std::function<Setter()> begin) {
    return Tween(Start<ValueTimeline>(target, seconds, std::move(begin)));
}

void Kill(const Object& target) {
    // Steps inside a sequence are not found by their own target; the sequence itself must match.
    // The same holds for `Complete` and `IsTweening`.
    for (const Tween& found : TweensOf(target)) found.Kill();
}

void KillId(std::string_view id) {
    for (const Tween& found : Matching([&](const TweenTimeline& timeline) { return timeline.id == id; })) found.Kill();
}

void Complete(const Object& target) {
    for (const Tween& found : TweensOf(target)) found.Complete();
}

bool IsTweening(const Object& target) {
    return !TweensOf(target).empty();
}

void Step() {
    Timelines& running = Running();
    // Goes by index and asks for the size each time, because callbacks may add tweens and make the
    // vector move. Those new ones are reached in this same pass, but `firstFrame` holds them back
    // until the next frame.
    for (size_t i = 0; i < running.size(); ++i) {
        TweenTimeline& timeline = *running[i];
        if (!IsFreeRunning(running[i]) || timeline.paused || frame::Count() < timeline.firstFrame) continue;
        timeline.elapsed += timeline.unscaled ? frame::UnscaledDelta() : frame::Delta();
        SeekSafely(timeline, timeline.elapsed);
    }
    // Removal waits until after the loop, so indexes and the `timeline` reference hold while
    // callbacks run.
    std::erase_if(running, std::not_fn(IsFreeRunning));
}

void ForgetRun() {
    // Drops the timelines without seeking them to their end.
    Running().clear();
}

}  // namespace tween
