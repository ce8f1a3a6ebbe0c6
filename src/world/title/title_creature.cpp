/*
 * A press and a running countdown both lead to `ShowTrick`, which plays the next trick, queues the
 * idle loop behind it and restarts the countdown. A press adds the voice and a swell. `ShowTrick`
 * relies on what `CheckTricks` demands: a list that is not empty.
 */
#include "world/title/title_creature.h"

#include "engine/core/frame.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "world/audio/sound_controller.h"

namespace {

constexpr float TOUCH_SWELL = 0.14f;
constexpr float TOUCH_SECONDS = 0.5f;

}  // namespace

void TitleCreature::Describe(Type<TitleCreature>& type) {
    type.Field("idle", &TitleCreature::idle)
        .Field("tricks", &TitleCreature::tricks)
        .Field("voice", &TitleCreature::voice)
        .Field("restSeconds", &TitleCreature::restSeconds)
        .Field("untilTrick", &TitleCreature::untilTrick)
        .Check(&TitleCreature::CheckTricks);
}

void TitleCreature::CheckTricks() const {
    const Rig& rig = Owner().Require<Rig>();
    const auto isKnown = [&rig](const std::string& name) { return rig.HasAnimation(name); };
    if (tricks.empty() || !isKnown(idle) || !std::ranges::all_of(tricks, isKnown)) {
        throw DataError("idle and at least one trick must be animations of the rig");
    }
}

void TitleCreature::OnPointerDown(const PointerEvent&) {
    SoundController::instance->PlaySound(voice);
    tween::PunchScale(Owner(), TOUCH_SWELL, TOUCH_SECONDS);
    ShowTrick();
}

void TitleCreature::OnFrame() {
    untilTrick -= frame::Delta();
    if (untilTrick <= 0) ShowTrick();
}

void TitleCreature::ShowTrick() {
    Rig& rig = Owner().Require<Rig>();
    // Goes round in list order: with three tricks, four calls play 0, 1, 2 and 0 again. An empty
    // list would mean a remainder by zero.
    rig.Play(0, tricks[tricksShown++ % tricks.size()], false);
    rig.Queue(0, idle, true);
    // Restarted by a press too, so the next trick of its own accord is a full rest away.
    untilTrick = restSeconds;
}
