#pragma once

#include "engine/audio/audio_source.h"

/// Plays the intro's sting when the intro's animation asks for it.
class IntroSoundController : public Component {
public:
    static void Describe(Type<IntroSoundController>& type);

    void PlayIntroSound();

private:
    Ref<AudioSource> audioPlayer;
    std::shared_ptr<AudioClip> intro;
};
