/*
 * Hands both audio component types to the engine's registration in one call.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

void RegisterAudio() {
    RegisterComponents<AudioListener, AudioSource>();
}
