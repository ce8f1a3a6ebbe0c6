/*
 * Plays one act while a countdown runs, then accepts itself, which closes the screen through
 * `HostScreen`. Escape can decline it earlier, from the base's `OnFrame`, and the count then
 * stands still. Time is taken unscaled, so a changed time scale does not stretch it.
 */
#include "host/screens/host_interlude.h"

#include "engine/core/frame.h"
#include "engine/scene/per_run.h"
#include "engine/tween/tween.h"

namespace {

constexpr float TICK_SWELL = 0.3f;
constexpr float TICK_SECONDS = 0.4f;

PerRun<int> interludesShown = 0;

}  // namespace

void HostInterlude::Describe(Type<HostInterlude>& type) {
    type.Base<HostScreen>()
        .Field("acts", &HostInterlude::acts)
        .Field("dial", &HostInterlude::dial)
        .Field("countdown", &HostInterlude::countdown)
        .Field("seconds", &HostInterlude::seconds)
        .Watch("watched", &HostInterlude::watched);
}

void HostInterlude::OnCreate() {
    HostScreen::OnCreate();
    // The game is about to silence itself, so these play past the listener, unless the player had muted it.
    for (AudioSource* source : Owner().Root().GetAllInChildren<AudioSource>(true)) {
        source->bypassListenerVolume = audio::ListenerVolume() > 0;
    }
    // With 3 acts the fourth interlude shows child 0 again. There must be at least one child,
    // since the remainder of a division by zero is undefined.
    acts->Child((*interludesShown)++ % acts->ChildCount()).SetActive(true);
    ShowTimeLeft();
}

void HostInterlude::OnFrame() {
    HostScreen::OnFrame();
    if (IsClosing()) return;
    watched += frame::UnscaledDelta();
    if (watched < seconds) {
        ShowTimeLeft();
    } else {
        Accept();
    }
}

void HostInterlude::ShowTimeLeft() {
    dial->fillAmount = watched / seconds;
    // Rounded up, so after 4.1 of 5 seconds it still shows 1, and 0 does not appear.
    const int count = static_cast<int>(std::ceil(seconds - watched));
    // `shownCount` starts at 0, so the first count is written too.
    if (std::exchange(shownCount, count) == count) return;
    countdown->text = std::to_string(count);
    tween::PunchScale(countdown->Owner(), TICK_SWELL, TICK_SECONDS).Unscaled();
}
