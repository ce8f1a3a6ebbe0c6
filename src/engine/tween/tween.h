#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Node;
class TweenTimeline;
struct Curve;

enum class LoopMode {
    Restart,
    /// Every second loop plays backwards.
    Yoyo,
};

/// A handle to a change over time, made by one of the `tween::` functions:
///
///     tween::ScaleTo(Owner(), 1.2f, 0.3f).WithEase(Ease::OutBack).WithDelay(1).OnComplete(*this, [this] { Hide(); });
///     co_await tween::MoveTo(Owner(), home, 0.5f);
///
/// A tween plays from the next frame on, whether or not its handle is kept. It reads its start value when its delay
/// ends, runs on inactive nodes, coexists with others on its target and ends silently with that target. Waiting for
/// one ends when it completes or is killed. An empty or finished handle does nothing.
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenTimeline> timeline) : timeline(std::move(timeline)) {}

    /// `OutQuad` by default. The steps of a sequence keep their own.
    Tween WithEase(Ease ease) const;
    /// The curve's values are the progress, and its length is stretched over the tween's.
    Tween WithCurve(const Curve& curve) const;
    /// Comes once, before the first loop.
    Tween WithDelay(float seconds) const;
    /// Plays `count` times in all; there and back are two.
    Tween WithLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween Forever(LoopMode mode = LoopMode::Restart) const { return WithLoops(ENDLESS, mode); }
    /// A name for `tween::KillId`.
    Tween WithId(std::string id) const;
    /// Ignores the time scale.
    Tween Unscaled() const;

    // A callback is dropped when its `owner` goes; pass whatever it captures.
    Tween OnStart(Object& owner, std::function<void()> callback) const;
    Tween OnUpdate(Object& owner, std::function<void()> callback) const;
    Tween OnComplete(Object& owner, std::function<void()> callback) const;

    void Pause() const;
    void Resume() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween has none, and is killed.
    void Complete() const;

    /// Neither completed nor killed; it may be paused or in its delay.
    bool IsActive() const;
    bool IsPlaying() const;

    Wait operator co_await() const;

protected:
    friend class TweenSequence;

    std::shared_ptr<TweenTimeline> timeline;
};

/// Tweens one after another, made by `tween::Chain`. Add the steps first, then options such as `Forever`:
///
///     tween::Chain(tip).Then(tween::ScaleTo(tip, 1.1f, 0.2f)).Rest(1).Then(tween::ScaleTo(tip, 1, 0.2f)).Forever();
///
/// A step must be complete with its delay and loops when it is added; an endless one plays once.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(Object& target);

    TweenSequence Then(const Tween& step) const;
    /// Starts together with the step added last.
    TweenSequence With(const Tween& step) const;
    TweenSequence Rest(float seconds) const;
    TweenSequence Call(Object& owner, std::function<void()> callback) const;
};

/// How a shake moves.
struct Shake {
    /// The longest swing along each axis.
    Vec3 strength{1, 1, 0};
    /// Swings a second; there are at least two in all.
    int vibrations = 10;
    /// By how many degrees a swing may miss the direction opposite to the one before.
    float randomness = 90;
    bool fadeOut = true;
};

namespace tween {

Tween MoveTo(Node& node, Vec3 position, float seconds);
Tween LocalMoveTo(Node& node, Vec3 position, float seconds);
Tween LocalMoveBy(Node& node, Vec3 offset, float seconds);
/// Along an arc `height` above the straight line, at an even pace.
Tween JumpTo(Node& node, Vec3 position, float height, float seconds);
Tween ScaleTo(Node& node, Vec3 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
/// To local Euler angles, the shorter way round.
Tween RotateTo(Node& node, Vec3 degrees, float seconds);
/// About the node's z axis; may be several turns.
Tween RotateBy(Node& node, float degrees, float seconds);

// These end where they began.
Tween ShakePosition(Node& node, const Shake& shake, float seconds);
Tween ShakeScale(Node& node, const Shake& shake, float seconds);
/// Swells by `amount` of its scale, and wobbles back like jelly.
Tween PunchScale(Node& node, float amount, float seconds);

TweenSequence Chain(Object& target);

/// Applies a progress, which some eases take below 0 or above 1.
using Setter = std::function<void(float progress)>;
/// What all others are made of: `begin` runs when the delay ends. It and its setter only run while `target` lives.
Tween Custom(Object& target, float seconds, std::function<Setter()> begin);

/// Takes any number, vector or colour from what `get` answers to `end`.
template <class Get, class Set>
Tween To(Object& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float seconds) {
    return Custom(target, seconds, [=] {
        return [=, start = get()](float progress) { set(progress == 1 ? end : LerpUnclamped(start, end, progress)); };
    });
}

/// For a `field` that is part of `target`.
template <class T>
Tween FieldTo(Object& target, T& field, std::type_identity_t<T> end, float seconds) {
    const auto get = [&field] { return field; };
    const auto set = [&field](T value) { field = value; };
    return To(target, get, set, end, seconds);
}

/// For any component with a `color`.
template <class Tinted>
Tween ColorTo(Tinted& target, Color color, float seconds) {
    return FieldTo(target, target.color, color, seconds);
}

/// For any component with a `color` or an `alpha`.
template <class Tinted>
Tween FadeTo(Tinted& target, float alpha, float seconds) {
    if constexpr (requires { target.color.a; }) {
        return FieldTo(target, target.color.a, alpha, seconds);
    } else {
        return FieldTo(target, target.alpha, alpha, seconds);
    }
}

/// For an interface rectangle. Like the moves, its target is the node.
template <class Anchored>
Tween AnchorTo(Anchored& rect, Vec2 position, float seconds) {
    const Ref<Anchored> kept(rect);
    const auto get = [kept] { return kept->AnchoredPosition(); };
    const auto set = [kept](Vec2 value) { kept->SetAnchoredPosition(value); };
    return To(rect.Owner(), get, set, position, seconds);
}

/// Leaves x to others.
template <class Anchored>
Tween AnchorYTo(Anchored& rect, float y, float seconds) {
    const Ref<Anchored> kept(rect);
    const auto get = [kept] { return kept->AnchoredPosition().y; };
    const auto set = [kept](float value) { kept->SetAnchoredPosition({kept->AnchoredPosition().x, value}); };
    return To(rect.Owner(), get, set, y, seconds);
}

/// Kills the tweens of exactly this target: those of a node and of its components are apart.
void Kill(const Object& target);
void KillId(std::string_view id);
void Complete(const Object& target);
bool IsTweening(const Object& target);

/// For the game loop: moves all tweens on by this frame's time.
void Step();
/// For the game loop's shutdown: what is still running is dropped without a call.
void ForgetRun();

}  // namespace tween

void RegisterTween();
