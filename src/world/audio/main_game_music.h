#pragma once

#include "engine/audio/audio_source.h"

/// The loops of one part of the home, and their full volume.
struct MusicAndVolume {
    static void Describe(Type<MusicAndVolume>& type);

    void SetSourceVolumes(float value) const;

    std::vector<Ref<AudioSource>> sources;
    float volume = 1;
};

/// The home's music: three groups of loops that start together and so stay in step. Their sources are spatial,
/// which lets the camera choose among them.
class MainGameMusic : public Component {
public:
    static void Describe(Type<MainGameMusic>& type);

    // Each takes a second and replaces the fade that is under way. Neither does anything while the node is hidden.
    void FadeIn();
    void FadeOut();

    /// Makes room for a toy's own tune.
    void DecreaseBeachMusicVolume();
    void ResetBeachMusicVolume();

private:
    std::array<const MusicAndVolume*, 3> AllSources() const { return {&gardenMusic, &roomMusic, &beachMusic}; }

    Routine StartAndRise();
    Routine SinkAndStop();
    Routine Fade(float volumePerSecond);

    MusicAndVolume gardenMusic;
    MusicAndVolume roomMusic;
    MusicAndVolume beachMusic;
};
