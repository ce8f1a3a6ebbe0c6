#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class Playback;

/// Plays one clip, and any number of one-shots over it. The fields may change while it plays. It ignores the time
/// scale, plays nothing while it is switched off or its node is inactive, and stops when either happens.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays `clip` from its start, in place of what this call played before. Sources that are started in the same
    /// frame start on the same sample.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip once, at `volume` times `volumeScale`. It keeps the pitch that the source has now.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);

    // These three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// True from the call that plays, through any delay, until the last sound has ended; false while paused.
    bool IsPlaying() const;
    /// How far into `clip` it is, in the clip's own seconds.
    double Time() const;

    std::shared_ptr<AudioClip> clip;
    /// May be more than 1: a limiter keeps the mix from clipping.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    MixerGroup group = MixerGroup::Effects;
    bool bypassListenerVolume = false;

    /// A spatial source is heard in full up to `fullRange` to either side of the listener, and fades away towards
    /// `silentRange`. A mono clip also leans towards its side. Height and depth make no difference.
    bool spatial = false;
    float fullRange = 8;
    float silentRange = 20;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool CanPlay(const std::shared_ptr<AudioClip>& wanted) const;
    Playback& Begin(const std::shared_ptr<AudioClip>& wanted);

    Ref<Playback> main;
    std::vector<Ref<Playback>> playbacks;
};
