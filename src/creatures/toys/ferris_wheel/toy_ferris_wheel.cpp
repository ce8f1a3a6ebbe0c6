/*
 * Runs the wheel from what its seats report. The seat that completes a full load starts the sound,
 * the spin and a common ride time, and a rider who leaves brings back the idle animation. A tap
 * jiggles the hub and may queue one more turn, which also lengthens the stay of a full load of
 * riders.
 */
#include "creatures/toys/ferris_wheel/toy_ferris_wheel.h"

#include "creatures/creature_effects.h"
#include "creatures/toys/ferris_wheel/ferris_wheel_anim_list.h"
#include "creatures/toys/ferris_wheel/ferris_wheel_seat_base.h"
#include "world/audio/music_controller.h"
#include "world/audio/sound_controller.h"

void ToyFerrisWheel::Describe(Type<ToyFerrisWheel>& type) {
    type.Field("animList", &ToyFerrisWheel::animList)
        .Field("seats", &ToyFerrisWheel::seats)
        .Field("hub", &ToyFerrisWheel::hub)
        .Watch("isQueued", &ToyFerrisWheel::isQueued);
}

void ToyFerrisWheel::OnCreate() {
    animController = animList->Init();
    animController->PlayAnimation(animList->idles.RandomAnim(), true);
}

void ToyFerrisWheel::OnTouch(std::shared_ptr<QuovTouch>) {
    AnswerTouch(*hub, Sounds::Pop);
    QueueUpOneMoreRound();
}

bool ToyFerrisWheel::IsFull() const {
    // `all_of` is true for an empty list, so a wheel without seats would otherwise count as full.
    return !seats.empty() && std::ranges::all_of(seats, [](const auto& seat) { return seat->HasAnimal(); });
}

void ToyFerrisWheel::SeatEquipped() {
    if (!IsFull()) return;
    isPlaying = true;
    audioSource = SoundController::instance->PlayLoopSound(Sounds::ToyCarousel, true, Owner().Position().x);
    MusicController::instance->mainMusic->DecreaseBeachMusicVolume();
    animController->PlayAnimation(animList->spins.RandomAnim(), false);
    // Those who sat down first have waited longest; from zero, they all ride equally long.
    ResetEquippedTimers();
}

void ToyFerrisWheel::SeatUnequipped() {
    StopTune();
    StopSpinning();
}

void ToyFerrisWheel::ResetEquippedTimers() {
    for (const auto& seat : seats) seat->equipedTimer = 0;
}

void ToyFerrisWheel::QueueUpOneMoreRound() {
    // `exchange` returns the old value, so a second tap gets past the jiggle but adds no turn.
    if (std::exchange(isQueued, true)) return;
    const auto round = animController->AddToPlaySequence(animList->spins.RandomAnim(), false);
    if (!IsFull()) return;
    // Or the riders would get off just as it begins.
    for (const auto& seat : seats) seat->equipedTimer -= round->Length();
}

void ToyFerrisWheel::StopSpinning() {
    SoundController::instance->PlaySound(Sounds::StopFerrisWheel, 1, true, Owner().Position().x);
    animController->PlayAnimation(animList->idles.RandomAnim(), true);
}

// The music outlives the room, so it is also put right when the room closes in the middle of a ride.
void ToyFerrisWheel::StopTune() {
    // The riders leave one by one, and only the first to go finds the flag set and restores the
    // volume.
    if (!std::exchange(isPlaying, false)) return;
    if (SoundController::instance && audioSource) SoundController::instance->StopLoopSound(audioSource);
    if (MusicController::instance && MusicController::instance->mainMusic) {
        MusicController::instance->mainMusic->ResetBeachMusicVolume();
    }
}
