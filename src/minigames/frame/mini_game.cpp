/*
 * Drives the frame step that mini-games share: the curtain opens while `Play` runs, and once a
 * leave flag is set it closes instead, until `FadeOut` returns true and the next scene is loaded.
 */
#include "minigames/frame/mini_game.h"

#include "world/audio/sound_controller.h"
#include "world/touch/back_key.h"
#include "world/widgets/curtain.h"

void MiniGame::Describe(Type<MiniGame>& type) {
    type.Field("imgFade", &MiniGame::imgFade)
        .Field("fadeInSpeed", &MiniGame::fadeInSpeed)
        .Field("fadeOutSpeed", &MiniGame::fadeOutSpeed)
        .Field("answersBackKey", &MiniGame::answersBackKey)
        .Watch("goBack", &MiniGame::goBack)
        .Watch("retry", &MiniGame::retry)
        .Action("Back", &MiniGame::Back);
}

void MiniGame::OnFrame() {
    if (answersBackKey) AnswerBackKey();
    if (!IsLeaving()) {
        imgFade->FadeIn(fadeInSpeed);
        Play();
    } else if (imgFade->FadeOut(fadeOutSpeed)) {
        // `retry` wins when both flags are set.
        LoadScene(retry ? RetryScene() : Scenes::Game);
    }
}

void MiniGame::Back() {
    if (IsLeaving()) return;
    goBack = true;
    SoundController::instance->PlaySound(Sounds::ButtonClick);
}
