/*
 * Runs an animated button that opens the coins popup or the actions bound to it, and keeps the
 * day's count of double rewards in the preferences. OnCreate resets that count on a new date
 * before it sets the badge from it, and OnFrame hides the badge once the count reaches the limit.
 * The animations form a chain: whenever the rig reports a clip as complete, PlayAniIdleAndSpecial
 * picks the next.
 */
#include "world/coins/video_box.h"

#include "engine/core/prefs.h"
#include "engine/core/wallclock.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "foundation/ui/event_trigger_listener.h"
#include "world/save/keys.h"
#include "world/world.h"

namespace {

constexpr float TIP_SWELL = 1.1f;
constexpr float TIP_SECONDS = 0.2f;

void StartNewDayIfDue() {
    const LocalTime now = wallclock::ToLocal(wallclock::Now());
    const std::string today = fmt::format("{}/{}/{}", now.year, now.month, now.day);
    // Dates are only compared for equality, so any other date, even an earlier one, starts the
    // count again.
    if (prefs::GetString(keys::pref::DOUBLE_REWARD_DATE) == today) return;
    prefs::SetString(keys::pref::DOUBLE_REWARD_DATE, today);
    prefs::SetInt(keys::pref::DOUBLE_REWARDS_PAID, 0);
}

}  // namespace

void VideoBox::Describe(Type<VideoBox>& type) {
    type.Field("tip", &VideoBox::tip)
        .Field("idlePlayCount", &VideoBox::idlePlayCount)
        .Field("onClick", &VideoBox::onClick);
}

bool VideoBox::IsDoubleReward() {
    return prefs::GetInt(keys::pref::DOUBLE_REWARDS_PAID) < DOUBLE_REWARD_TIMES;
}

void VideoBox::AddDoubleRewardTimes() {
    // Keeps the stored count from growing past DOUBLE_REWARD_TIMES.
    if (!IsDoubleReward()) return;
    prefs::SetInt(keys::pref::DOUBLE_REWARDS_PAID, prefs::GetInt(keys::pref::DOUBLE_REWARDS_PAID) + 1);
}

void VideoBox::OnCreate() {
    StartNewDayIfDue();
    SetActiveRetTip(IsDoubleReward());
    if (tip) PulseTip();
    skeleton = Owner().Require<Rig>();
    EventTriggerListener::Get(Owner()).OnClick.Add(*this, [this](Node&, const PointerEvent&) {
        PlayAniClicked();
        // Bound actions replace the popup; they do not run in addition to it.
        if (!onClick.bindings.empty()) return onClick.Run(Owner());
        World::instance->OpenWatchAdGetCoinsPopUp();
    });
}

void VideoBox::PulseTip() {
    // Both halves of the pulse are measured from this one reading, so the endless loop does not
    // drift in size.
    const Vec3 rest = tip->LocalScale();
    tween::Chain(*tip)
        .Then(tween::ScaleTo(*tip, rest * TIP_SWELL, TIP_SECONDS).WithEase(Ease::InBounce))
        .Then(tween::ScaleTo(*tip, rest, TIP_SECONDS).WithEase(Ease::InBounce))
        .Forever();
}

void VideoBox::OnStart() {
    PlayAniIdleAndSpecial();
    skeleton->onComplete.Add(*this, [this](const RigEntry&) { PlayAniIdleAndSpecial(); });
}

void VideoBox::OnFrame() {
    if (!IsDoubleReward()) SetActiveRetTip(false);
}

void VideoBox::SetActiveRetTip(bool active) {
    if (tip) tip->SetActive(active);
}

void VideoBox::PlayAniIdleAndSpecial() {
    isClicked = false;
    // With `idlePlayCount` 3, three idle clips raise the counter to 3, then the special one plays
    // and sets it back to 0.
    const bool isIdle = idlesPlayed < idlePlayCount;
    idlesPlayed = isIdle ? idlesPlayed + 1 : 0;
    skeleton->Play(0, isIdle ? "aniIdle" : "aniSpecial", false);
}

void VideoBox::PlayAniClicked() {
    // Further taps do not restart the click clip; PlayAniIdleAndSpecial clears the flag when the
    // next clip begins.
    if (std::exchange(isClicked, true)) return;
    skeleton->ClearTrack(0);
    skeleton->Play(0, "aniClick", false);
}
