/*
 * Fades three groups of sources together by changing their volumes frame by frame. Each fade first
 * stops the routines under way, so that two of them never pull at the same volumes.
 */
#include "world/audio/main_game_music.h"

#include "engine/core/frame.h"

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float DECREASED_VOLUME = 0.3f;

}  // namespace

void MusicAndVolume::Describe(Type<MusicAndVolume>& type) {
    type.Field("sources", &MusicAndVolume::sources).Field("volume", &MusicAndVolume::volume);
}

void MusicAndVolume::SetSourceVolumes(float value) const {
    for (const Ref<AudioSource>& source : sources) source->volume = value;
}

void MainGameMusic::Describe(Type<MainGameMusic>& type) {
    type.Field("gardenMusic", &MainGameMusic::gardenMusic)
        .Field("roomMusic", &MainGameMusic::roomMusic)
        .Field("beachMusic", &MainGameMusic::beachMusic);
}

void MainGameMusic::FadeIn() {
    StopRoutines();
    StartRoutine(StartAndRise());
}

void MainGameMusic::FadeOut() {
    StopRoutines();
    StartRoutine(SinkAndStop());
}

void MainGameMusic::DecreaseBeachMusicVolume() {
    // An absolute volume, not a share of the group's own.
    beachMusic.SetSourceVolumes(DECREASED_VOLUME);
}

void MainGameMusic::ResetBeachMusicVolume() {
    beachMusic.SetSourceVolumes(beachMusic.volume);
}

Routine MainGameMusic::StartAndRise() {
    for (const MusicAndVolume* group : AllSources()) {
        // Silenced before playing, so that nothing is heard at full volume ahead of the rise.
        group->SetSourceVolumes(0);
        for (const Ref<AudioSource>& source : group->sources) source->Play();
    }
    co_await Fade(1);
}

Routine MainGameMusic::SinkAndStop() {
    co_await Fade(-1);
    for (const MusicAndVolume* group : AllSources()) {
        for (const Ref<AudioSource>& source : group->sources) source->Stop();
        // The stopped sources get their full volume back, so that the fade leaves no zero behind.
        group->SetSourceVolumes(group->volume);
    }
}

Routine MainGameMusic::Fade(float volumePerSecond) {
    for (float timer = 0; timer < FADE_SECONDS; timer += frame::Delta()) {
        for (const MusicAndVolume* group : AllSources()) {
            for (const Ref<AudioSource>& source : group->sources) {
                // A group with volume 0.5 is full after half a second of a rise at 1 per second,
                // and the clamp holds it there for the rest.
                source->volume = Clamp(source->volume + volumePerSecond * frame::Delta(), 0, group->volume);
            }
        }
        co_await NextFrame();
    }
}
