#pragma once

#include "engine/audio/audio_source.h"
#include "world/audio/sounds.h"

struct Template;

/// The interchangeable clips of one of `Sounds`.
struct Sound {
    static void Describe(Type<Sound>& type);

    std::string name;
    std::vector<std::shared_ptr<AudioClip>> clips;
};

/// A loop that is playing, and the name of the sound or clip that it was started by.
struct CustomAudioSource {
    Ref<AudioSource> src;
    std::string identifier;
};

/// Plays every effect of the game, each time with a slightly different pitch so that repeats never sound alike.
/// It outlives its scene; the placed sounds and loops that it makes do not.
class SoundController : public Component {
public:
    static constexpr float RANDOM_PITCH = -1;
    static inline Ref<SoundController> instance;

    static void Describe(Type<SoundController>& type);

    /// A spatial sound gets a source of its own at `positionX`. The others share one, and ignore `delay`.
    Ref<AudioSource> PlaySound(Sounds sound, float volume = 1, bool isSpatial = false, float positionX = 0,
                               float delay = 0);
    /// On the shared source.
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    /// One of the clips, on the shared source.
    void PlaySound(const std::vector<std::shared_ptr<AudioClip>>& clips);

    /// The sound's first clip, on the shared source.
    void PlaySoundCustomPitch(Sounds sound, float customPitch);
    /// On a source of its own at `positionX`.
    void PlaySoundCustomPitch(const std::shared_ptr<AudioClip>& clip, float customPitch, float delay = 0,
                              float positionX = 0);

    /// A loop has a source of its own at `positionX`; one that is not spatial is heard alike everywhere.
    Ref<AudioSource> PlayLoopSound(Sounds sound, bool isSpatial = false, float positionX = 0, float volume = 1,
                                   float customPitch = RANDOM_PITCH);
    Ref<AudioSource> PlayLoopSound(const std::shared_ptr<AudioClip>& clip, bool isSpatial = false, float positionX = 0,
                                   float volume = 1, float customPitch = RANDOM_PITCH);
    /// Stops the oldest loop of that sound.
    void StopLoopSound(Sounds sound);
    void StopLoopSound(Ref<AudioSource> src);

private:
    void OnCreate() override;
    void CheckTable() const;

    const std::vector<std::shared_ptr<AudioClip>>& ClipsOf(Sounds sound) const;
    void PlayShared(const std::shared_ptr<AudioClip>& clip, float pitch, float volume);
    AudioSource& Place(const std::shared_ptr<AudioClip>& clip, float pitch, float positionX);
    void ForgetDeadLoops();
    void EndLoop(std::vector<CustomAudioSource>::iterator loop);

    Ref<AudioSource> source;
    std::shared_ptr<Template> soundTemplate;
    std::vector<Sound> sounds;
    std::vector<CustomAudioSource> loopingSounds;
};
