/*
 * Binds a player and a clip from the scene data, and offers a named action that plays the one on
 * the other.
 */
#include "world/audio/intro_sound_controller.h"

void IntroSoundController::Describe(Type<IntroSoundController>& type) {
    type.Field("audioPlayer", &IntroSoundController::audioPlayer)
        .Field("intro", &IntroSoundController::intro)
        .Action("PlayIntroSound", &IntroSoundController::PlayIntroSound);
}

void IntroSoundController::PlayIntroSound() {
    audioPlayer->clip = intro;
    audioPlayer->Play();
}
