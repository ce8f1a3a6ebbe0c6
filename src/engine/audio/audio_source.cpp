/*
 * Turns calls on a source into playbacks, which the mixer owns and moves on. The source keeps only
 * references: `main` for the latest from `Play`, and `playbacks` for that and the one-shots alike,
 * so that `Stop`, `Pause` and `Resume` reach both. A reference may be empty by the time it is
 * used, so it is tested first.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/playback.h"

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("group", &AudioSource::group)
        .Field("bypassListenerVolume", &AudioSource::bypassListenerVolume)
        .Field("spatial", &AudioSource::spatial)
        .Field("fullRange", &AudioSource::fullRange)
        .Field("silentRange", &AudioSource::silentRange)
        .Watch("isPlaying", &AudioSource::IsPlaying)
        .Watch("time", &AudioSource::Time)
        .Action("Play", &AudioSource::Play)
        .Action("Stop", &AudioSource::Stop);
}

void AudioSource::PlayDelayed(float seconds) {
    // Comes before the check, so a call that cannot play still ends the earlier sound.
    if (main) main->Stop();
    if (!CanPlay(clip)) return;
    main = Begin(clip);
    // `Playback::Advance` reads this in a later step. The first step does not count against it, so
    // with 0.05 and steps of 0.02 s the sound begins on the fourth.
    main->delay = seconds;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    // The pitch is copied here, while the volume follows the source's field as it changes, times
    // the scale.
    if (CanPlay(shot)) Begin(shot).oneShot = Playback::OneShot{volumeScale, pitch};
}

void AudioSource::Stop() {
    for (const Ref<Playback>& playback : playbacks) {
        if (playback) playback->Stop();
    }
}

void AudioSource::Pause() {
    for (const Ref<Playback>& playback : playbacks) {
        if (playback) playback->isPaused = true;
    }
}

void AudioSource::Resume() {
    for (const Ref<Playback>& playback : playbacks) {
        if (playback) playback->isPaused = false;
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks,
                               [](const Ref<Playback>& playback) { return playback && !playback->isPaused; });
}

double AudioSource::Time() const {
    return main ? main->Position() : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& wanted) const {
    return wanted && IsEnabled() && Owner().IsActive();
}

Playback& AudioSource::Begin(const std::shared_ptr<AudioClip>& wanted) {
    // Drops the empty references, or a source that plays many one-shots would make this list grow
    // without end.
    std::erase_if(playbacks, [](const Ref<Playback>& playback) { return !playback; });
    return *playbacks.emplace_back(audio::AddPlayback(*this, wanted));
}
