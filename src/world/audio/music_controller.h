#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/per_run.h"
#include "world/audio/main_game_music.h"

/// `Mask` and `Drawing` have no music of their own.
enum class Track { None, Basketball, Jumper, Intro, Main, Mask, Drawing };

/// The background music, which outlives its scene. Callers name the track that they want; it fades the old one out
/// and the new one in, and hands the home's music over to `mainMusic`.
class MusicController : public Component {
public:
    static inline Ref<MusicController> instance;
    /// What `sourceMusic` plays, and what has been asked for. Both are `None` while the home's music plays.
    static inline PerRun<Track> track = Track::None;
    static inline PerRun<Track> targetTrack = Track::None;

    static void Describe(Type<MusicController>& type);

    // These change the music once the old track has faded out.
    void ActivateMainTrack();
    void ActivateIntroMusic();
    void DisableMainTrack();

    // These change it at once.
    void PlayIntroMusic();
    void PlayJumperSoundtrack();
    /// Each call takes the next of the basketball game's tunes.
    void PlayBasketballSoundtrack();
    void SwitchTrack(Track next);

    // These leave the music as it is.
    void PlayMaskSoundtrack() {}
    void PlayDrawingSoundtrack() {}

    Ref<MainGameMusic> mainMusic;

private:
    void OnStart() override;
    void OnFrame() override;

    /// Plays the clip on `sourceMusic`, or silences it when there is none.
    void PlayClip(std::shared_ptr<AudioClip> clip);
    void SwitchToBasketball();
    void SwitchToMain();

    Ref<AudioSource> sourceMusic;
    std::shared_ptr<AudioClip> introMusic;
    std::vector<std::shared_ptr<AudioClip>> basketball;
    std::shared_ptr<AudioClip> jumper;
    float fade = 0;
    size_t currentBasketballSound = 0;
};
