/*
 * Takes an egg from its countdown to hatching. The end time is saved, so a later InitEgg resumes
 * the same wait. Once the timer is done the state becomes CanGrow, and from then on TapEgg counts
 * and saves taps, while UpdateEgg draws the cracks and hatches the egg when enough are counted.
 */
#include "creatures/baby/base_baby_behaviour.h"
#include "creatures/creature_effects.h"
#include "engine/core/frame.h"
#include "engine/core/prefs.h"
#include "engine/core/wallclock.h"
#include "engine/scene/template.h"
#include "world/audio/sound_controller.h"
#include "world/save/keys.h"
#include "world/save/saved_data.h"
#include "world/timers/timer.h"
#include "world/world.h"

namespace {

/// Taps that come faster than this are answered, but not counted.
constexpr float SECONDS_BETWEEN_TAPS = 0.5f;
/// The share of the room's hatch time that an egg really takes.
constexpr float HATCH_TIME_SHARE = 0.5f;

}  // namespace

void BaseBabyBehaviour::InitEgg() {
    // Puts back the crack of an egg that was already tapped; with no taps there is no crack to
    // show.
    if (tapToHatchCounter > 0 && tapToHatchCounter <= tapToHatchCount) {
        ClickOnEgg();
    } else {
        Play(BabyAnimation::EggIdle, true);
    }
    if (SavedData::GetInt(keys::EggHatching(animalData.id))) {
        ResumeCountdown();
    } else {
        StartCountdown();
    }
}

void BaseBabyBehaviour::StartCountdown() {
    const int id = animalData.id;
    const std::vector<float>& times = World::instance->timersEggHatch;
    // A room time of 600 gives 300 seconds. An id outside the table gives no wait.
    const float seconds = id >= 0 && id < std::ssize(times) ? times[id] * HATCH_TIME_SHARE : 0;
    timer->SetTime(std::chrono::duration<double>(seconds), false, keys::EggStart(id));
    // targetTime is read after SetTime, which is given the length of the wait. The saved end is
    // what ResumeCountdown reads.
    SavedData::SetString(keys::EggEnd(id), wallclock::ToText(timer->targetTime));
    SavedData::SetInt(keys::EggHatching(id), 1);
}

void BaseBabyBehaviour::ResumeCountdown() {
    const int id = animalData.id;
    // With no date that can be read, the wait is over.
    const double end = wallclock::FromText(SavedData::GetString(keys::EggEnd(id))).value_or(wallclock::Now());
    timer->skipMinutes = prefs::GetFloat(keys::pref::EggSkipMinutes(id));
    timer->SetTime(end, true, keys::EggStart(id));
}

void BaseBabyBehaviour::UpdateEgg() {
    if (tapToHatchCooldown > 0) tapToHatchCooldown -= frame::Delta();
    if (timer->IsDone()) {
        timer->Hide();
        eggJump = Play(BabyAnimation::EggClick, true, 0);
        // Makes a restored tap count differ from currentTap, so its crack is drawn below.
        currentTap = 0;
        ChangeState(AnimalBabyState::CanGrow);
    }
    if (state != AnimalBabyState::CanGrow) return;

    if (tapHint) tapHint->SetActive(true);
    if (eggJump && eggJump->IsComplete()) eggJump = Play(BabyAnimation::EggClick, false, 0);
    // currentTap holds the count last drawn, so the attachment is changed once per counted tap and
    // not in each frame.
    if (tapToHatchCounter > 0 && tapToHatchCounter <= tapToHatchCount && tapToHatchCounter != currentTap) {
        ClickOnEgg();
        currentTap = tapToHatchCounter;
    }
    // Also true for a saved count that had already reached the goal: such an egg hatches without
    // another tap.
    if (tapToHatchCounter >= tapToHatchCount) Hatch();
}

void BaseBabyBehaviour::TapEgg() {
    if (state != AnimalBabyState::CanGrow) {
        AnswerTouch(rig->Owner(), Sounds::AnimalEggJump);
        if (timer->SecondsLeft() > 0) World::instance->OpenWatchAdToSpeedUpPopUp(*this);
        return;
    }
    SoundController::instance->PlaySound(Sounds::EggCrack);
    Instantiate(prefabFXEgg, Owner().Position());
    if (tapToHatchCooldown > 0) return;
    tapToHatchCooldown = SECONDS_BETWEEN_TAPS;
    // The new count is saved at once, so taps are kept if the game closes. Hatching is left to
    // UpdateEgg.
    SavedData::SetInt(keys::TapToHatchCounter(animalData.id), ++tapToHatchCounter);
}

void BaseBabyBehaviour::ClickOnEgg() {
    rig->SetAttachment("cracks", "crack" + std::to_string(tapToHatchCounter));
}

void BaseBabyBehaviour::Hatch() {
    SoundController::instance->PlaySound(Sounds::EggHatch);
    if (tapHint) tapHint->Destroy();
    // Changed before Init, so that it sets up a newborn and not an egg.
    animalData.lifeType = AnimalLifeTypes::Newborn;
    Init();
    // Played after Init, so that an idle started there does not replace the hatching animation.
    Play(BabyAnimation::EggHatch, false);
    Queue(BabyAnimation::BabyIdle, true);
}
