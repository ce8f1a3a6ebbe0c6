#pragma once

#include <map>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/per_run.h"

/// The application object's small sound service: one looping tune and a pool of effects, which serve until the room
/// opens, and the global mute, which serves for the whole run. Once the component is gone nothing here plays.
class QVSound2D : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static constexpr int EFFECT_SOURCE_POOL_SIZE = 2;
    /// A source is not taken for another effect sooner than this after its start.
    static constexpr float EFFECT_MIN_PLAY_TIME = 0.1f;
    static constexpr int NO_EFFECT = -1;

    struct PlayingEffectInfo {
        Ref<AudioSource> Source;
        double StartTime = 0;
        /// A source of the pool is kept when its effect ends.
        bool IsInPool = false;
        int KeyEffectId = 0;
        bool IsPause = false;

        bool IsIdle() const;
    };

    static inline PerRun<std::string> audioClipPathPrefix = std::string("Audio/");
    static inline Event<bool> OnMuteCallback;

    // The three mutes are preferences.
    static bool Mute();
    static void SetMute(bool mute);
    static bool MuteSoundEffect();
    static void SetMuteSoundEffect(bool mute);
    static bool MuteBackground();
    static void SetMuteBackground(bool mute);

    /// Does not restart the tune that was last started by name.
    static void PlayBackgroundMusic(const std::string& audioClip, float volume = 1, float delay = 0);
    static void PlayBackgroundMusic(const Clip& clip, float volume = 1, float delay = 0);
    static void PlayBackgroundMusic();
    static void SetBackgroundMusicVolume(float volume);
    static void StopBackgroundMusic();
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();

    // These answer the effect's id, which is never used again, or `NO_EFFECT`.
    static int PlayEffect(const std::string& audioClip, bool loop = false, float volume = 1, float delay = 0);
    static int PlayEffect(const Clip& clip, bool loop = false, float volume = 1, float delay = 0);
    // One-shots share the tune's source, and so its mute.
    static void PlayEffectOneShot(const std::string& audioClip, float volume = 1);
    static void PlayEffectOneShot(const Clip& clip, float volume = 1);
    static void StopEffect(int effectId);
    static void StopAllEffect();
    static void PauseEffect(int effectId);
    static void ResumeEffect(int effectId);
    static bool IsPlaying(int effectId);
    /// Null for an id that is not, or no longer, known.
    static PlayingEffectInfo* FindEffect(int effectId);

    static void RemoveAudioListener();
    static void CreateAudioListener();

private:
    void OnCreate() override;
    void OnStart() override;

    static bool CanPlayEffects() { return s_instance && !MuteSoundEffect(); }
    PlayingEffectInfo TakeIdleOrNewEffect();
    Routine SweepEffects();

    static inline Ref<QVSound2D> s_instance;
    static inline PerRun<std::string> s_lastPlayingBgMusicName;

    Ref<AudioListener> m_audioListener;
    Ref<AudioSource> m_bgAudioSource;
    int m_lastEffectId = 1024;
    std::map<int, PlayingEffectInfo> m_allEffectDict;
};
