/*
 * Counts down to a moment on the wall clock instead of adding up frames: the time left is worked
 * out afresh from `targetTime`, the current time and the skipped minutes whenever it is asked for.
 * `SetTime` fixes the target and the start and shows the timer, and while it is showing each frame
 * brings the text and bar up to date. `IsDone` reports the end and disarms the timer until the
 * next `SetTime`. A touch can open a popup about skipping the wait.
 */
#include "world/timers/timer.h"

#include "creatures/baby/base_baby_behaviour.h"
#include "engine/core/wallclock.h"
#include "engine/physics/2d/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/world_text.h"
#include "world/audio/sound_controller.h"
#include "world/machines/machine.h"
#include "world/save/saved_data.h"
#include "world/world.h"

namespace {

constexpr double MINUTE = 60;
// Here the share gives 0.3 * 67 = 20.1 minutes, just above the fixed 20, so a long wait never
// loses less than a short one.
constexpr double LONG_WAIT_MINUTES = 67;
constexpr double LONG_WAIT_SHARE = 0.3;
constexpr float SHORT_WAIT_SKIP_MINUTES = 20;

constexpr float SCALE = 1.1f;
constexpr float TEXT_SCALE = 0.9f;
constexpr float LETTER_SIZE = 33;
constexpr float LETTERS_THAT_FIT = 6;
const Vec2 TOUCH_AREA{1.25f, 0.8f};
/// Keeps the digits from jostling as they change.
constexpr const char* FIXED_WIDTH = "<mspace=0.6em>";

constexpr float TOUCH_SWELL = 0.15f;
constexpr float TOUCH_SECONDS = 0.4f;

int64_t WholeSeconds(double seconds) {
    // Rounded up, so 0.2 seconds left still count as 1, and 0 is reached only when the wait is
    // over.
    return static_cast<int64_t>(std::ceil(seconds));
}

}  // namespace

std::string CountdownText(double seconds) {
    const int64_t whole = WholeSeconds(seconds);
    // 3930 seconds give 65 % 60 = 5 minutes and 30 seconds, and 3930 / 3600 = 1 hour goes in
    // front.
    const std::string rest = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return whole < 3600 ? rest : fmt::format("{:02}:{}", whole / 3600, rest);
}

void Timer::Describe(Type<Timer>& type) {
    type.Field("timerText", &Timer::timerText)
        .Field("box", &Timer::box)
        .Field("progressBar", &Timer::progressBar)
        .Field("matchingTimer", &Timer::matchingTimer)
        .Watch("started", &Timer::started)
        .Watch("showing", &Timer::showing)
        .Watch("skipMinutes", &Timer::skipMinutes)
        .Watch("secondsLeft", [](const Timer& timer) { return timer.SecondsLeft(); });
}

void Timer::OnCreate() {
    if (const Node* holder = Owner().Parent()) {
        // Not by way of the world: an egg that is about to appear has no size yet.
        const Vec3 offset = holder->LocalRotation() * (holder->LocalScale() * Owner().LocalPosition());
        // Folds the holder's position, turn and scale into the offset, which gives the timer's
        // place in the grandparent's space.
        Owner().SetLocalPosition(holder->LocalPosition() + offset);
        Owner().SetParent(holder->Parent(), false);
    }
    SetShowing(showing);
}

void Timer::OnStart() {
    Owner().SetLocalScale(SCALE);
    timerText->Owner().SetLocalScale(timerText->Owner().LocalScale() * TEXT_SCALE);
    timerCollider = Owner().Add<BoxCollider2D>();
    timerCollider->size = TOUCH_AREA;
    timerCollider->trigger = true;
    // `SetShowing` passes over the collider while there is none, so the state set before this
    // point is caught up with here.
    timerCollider->SetEnabled(showing);
}

void Timer::SetTime(double target, bool load, std::string_view startKey) {
    targetTime = target;
    started = true;
    startTime = wallclock::Now();
    if (load) {
        // The saved start matters only to `Progress`; the end comes from `target`. A missing or
        // unreadable start falls back to now.
        startTime = wallclock::FromText(SavedData::GetString(startKey)).value_or(startTime);
    } else {
        SavedData::SetString(startKey, wallclock::ToText(startTime));
    }
    Show();
}

void Timer::SetTime(std::chrono::duration<double> length, bool load, std::string_view startKey) {
    // The length counts from now, with `load` as well, so a caller that loads passes what is left
    // of the wait.
    SetTime(wallclock::Now() + length.count(), load, startKey);
}

bool Timer::IsDone() {
    // The order matters: `started` is cleared only once the time is up, so asking early does not
    // disarm the timer.
    return SecondsLeft() <= 0 && std::exchange(started, false);
}

double Timer::SecondsLeft(double alsoSkipped) const {
    return std::max(targetTime - wallclock::Now() - (skipMinutes + alsoSkipped) * MINUTE, 0.0);
}

float Timer::Progress(double alsoSkipped) const {
    const double whole = targetTime - startTime;
    // A wait of 100 seconds with 25 left gives 1 - 25 / 100 = 0.75. A target at or before the
    // start counts as finished, which also avoids a division by zero.
    return whole > 0 ? Clamp01(static_cast<float>(1 - SecondsLeft(alsoSkipped) / whole)) : 1;
}

bool Timer::IsLongWait() const {
    return SecondsLeft() >= LONG_WAIT_MINUTES * MINUTE;
}

float Timer::VideoSkipMinutes() const {
    // Works from what is left now, not from the whole wait: 100 minutes left give a skip of 30.
    return IsLongWait() ? static_cast<float>(LONG_WAIT_SHARE * SecondsLeft() / MINUTE) : SHORT_WAIT_SKIP_MINUTES;
}

void Timer::SetShowing(bool on) {
    showing = on;
    timerText->SetEnabled(on);
    box->SetActive(on);
    progressBar->Parent()->SetActive(on);
    if (timerCollider) timerCollider->SetEnabled(on);
    if (on) UpdateText();
}

void Timer::OnFrame() {
    if (showing) UpdateText();
}

void Timer::UpdateText() {
    const double left = SecondsLeft();
    // The text is rebuilt only when the whole second changes. The initial -1 matches no time left,
    // so the first call writes it.
    if (std::exchange(shownSeconds, WholeSeconds(left)) != WholeSeconds(left)) {
        const std::string digits = CountdownText(left);
        timerText->text.assign(FIXED_WIDTH).append(digits);
        // Up to six signs keep the full size; the eight of "01:05:30" shrink it to 33 * 6 / 8 =
        // 24.75.
        timerText->style.size = LETTER_SIZE * std::min(1.0f, LETTERS_THAT_FIT / digits.size());
    }
    progressBar->SetLocalScale({Progress(), 1, 1});
}

void Timer::OnTouch(std::shared_ptr<QuovTouch>) {
    tween::PunchScale(Owner(), TOUCH_SWELL, TOUCH_SECONDS);

    World& world = *World::instance;
    // An egg's timer ends here, without the pop sound.
    if (auto* egg = Owner().GetInParents<BaseBabyBehaviour>()) return world.OpenWatchAdToSpeedUpPopUp(*egg);
    SoundController::instance->PlaySound(Sounds::Pop);
    if (matchingTimer && world.machine && world.machine->working) {
        world.CreatePopup(Popups::AdToSkipMatching, nullptr, world.machine.Get());
    }
}
