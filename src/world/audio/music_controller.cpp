/*
 * Runs the background music as a small state machine over two shared values, the track that plays
 * and the track that is wanted. Requests set the wanted one; OnFrame lowers the volume while the
 * two differ, calls SwitchTrack at zero, and raises it again once they agree. The home's music is
 * handed to its own component, after which both values return to None.
 */
#include "world/audio/music_controller.h"

#include "engine/core/frame.h"
#include "foundation/singletons/sole_instance.h"

namespace {

constexpr float FULL_VOLUME = 0.6f;

}  // namespace

void MusicController::Describe(Type<MusicController>& type) {
    type.Field("mainMusic", &MusicController::mainMusic)
        .Field("sourceMusic", &MusicController::sourceMusic)
        .Field("introMusic", &MusicController::introMusic)
        .Field("basketball", &MusicController::basketball)
        .Field("jumper", &MusicController::jumper)
        .Watch("track", [](const MusicController&) { return *track; })
        .Watch("targetTrack", [](const MusicController&) { return *targetTrack; })
        .Watch("fade", &MusicController::fade)
        // The scene's other components may ask for music as they start.
        .Order(-1);
}

void MusicController::OnStart() {
    if (!BecomeSoleInstance(*this, instance)) return;
    // Hidden until SwitchToMain shows it.
    mainMusic->Owner().SetActive(false);
    PlayIntroMusic();
}

void MusicController::OnFrame() {
    // The tracks are static, so a second controller would drive the same state.
    if (instance != this) return;
    // None counts as a mismatch even when both are None: the fade then stays at 0 and no clip is
    // played.
    if (track == targetTrack && track != Track::None) {
        fade += frame::Delta();
    } else {
        // At 1 per second, the way down from FULL_VOLUME takes 0.6 seconds.
        fade -= frame::Delta();
        if (fade <= 0) SwitchTrack(targetTrack);
    }
    fade = Clamp(fade, 0, FULL_VOLUME);
    sourceMusic->volume = fade;
}

void MusicController::ActivateMainTrack() {
    targetTrack = Track::Main;
}

void MusicController::ActivateIntroMusic() {
    targetTrack = Track::Intro;
}

void MusicController::DisableMainTrack() {
    targetTrack = track = Track::None;
    mainMusic->FadeOut();
}

void MusicController::PlayIntroMusic() {
    targetTrack = Track::Intro;
    PlayClip(introMusic);
}

void MusicController::PlayJumperSoundtrack() {
    // Only the target changes here. The playing track follows in SwitchTrack, once the fade has
    // reached 0.
    targetTrack = Track::Jumper;
    PlayClip(jumper);
}

void MusicController::PlayBasketballSoundtrack() {
    targetTrack = Track::Basketball;
    PlayClip(basketball.at(currentBasketballSound));
    // With three tunes the index goes 0, 1, 2 and back to 0.
    currentBasketballSound = (currentBasketballSound + 1) % basketball.size();
}

void MusicController::SwitchTrack(Track next) {
    // Set before the switch, because SwitchToMain overwrites it with None.
    track = targetTrack;
    switch (next) {
        case Track::None: PlayClip(nullptr); break;
        case Track::Basketball: SwitchToBasketball(); break;
        case Track::Jumper: PlayJumperSoundtrack(); break;
        case Track::Intro: PlayIntroMusic(); break;
        case Track::Main: SwitchToMain(); break;
        case Track::Mask:
        case Track::Drawing: break;
    }
}

void MusicController::PlayClip(std::shared_ptr<AudioClip> clip) {
    sourceMusic->clip = std::move(clip);
    sourceMusic->Play();
}

// The call that asked for this track has chosen its tune already; choosing again would skip every other one.
void MusicController::SwitchToBasketball() {
    if (std::ranges::count(basketball, sourceMusic->clip) > 0) {
        sourceMusic->Play();
    } else {
        PlayBasketballSoundtrack();
    }
}

void MusicController::SwitchToMain() {
    // Shown first, since a hidden node ignores the fade.
    mainMusic->Owner().SetActive(true);
    mainMusic->FadeIn();
    PlayClip(nullptr);
    // Leaving Main in both would make OnFrame raise the volume of a source that has no clip.
    targetTrack = track = Track::None;
}
