/*
 * Registers the audio components in one call; a new component of this folder has to join the list.
 */
#include "world/audio/register.h"

#include "world/audio/intro_sound_controller.h"
#include "world/audio/music_controller.h"
#include "world/audio/sound_controller.h"
#include "world/audio/sound_source.h"

void RegisterWorldAudio() {
    RegisterComponents<IntroSoundController, MainGameMusic, MusicController, SoundController, SoundSource>();
}
