/*
 * Fills a result card from what the derived panel reports, saves the score and lets the card grow
 * in. The texts and the gift are set once, at the start; after that only the light's turn and the
 * card's scale change. Either button sets a flag on the game, which then leaves by its own frame
 * step.
 */
#include "minigames/frame/result_panel.h"

#include "engine/core/frame.h"
#include "engine/ui/text.h"
#include "minigames/frame/awards.h"
#include "minigames/frame/mini_game.h"
#include "world/audio/sound_controller.h"
#include "world/save/saved_data.h"

void ResultPanel::Describe(Type<ResultPanel>& type) {
    type.Field("textCoins", &ResultPanel::textCoins)
        .Field("textScore", &ResultPanel::textScore)
        .Field("textBestScore", &ResultPanel::textBestScore)
        .Field("giftGO", &ResultPanel::giftGO)
        .Field("purpleLight", &ResultPanel::purpleLight)
        .Field("purpleLightSpeed", &ResultPanel::purpleLightSpeed)
        .Field("card", &ResultPanel::card)
        .Field("smoothTime", &ResultPanel::smoothTime)
        .Field("scale", &ResultPanel::scale)
        .Action("Back", &ResultPanel::Back)
        .Action("Retry", &ResultPanel::Retry);
}

void ResultPanel::OnCreate() {
    if (!card) card = Owner();
    // Applied at creation, so that the card doesn't stand at its full size before the first frame
    // step.
    card->SetLocalScale(scale);
}

void ResultPanel::OnStart() {
    const Result result = GameResult();
    textCoins->text = std::to_string(result.coinsCollected);
    textScore->text = std::to_string(result.score);
    // The best before this game: the score to compare with.
    textBestScore->text = "Best: " + std::to_string(SavedData::GetInt(result.highscoreKey));
    giftGO->SetActive(result.giftCollected);
    purpleLight->SetActive(result.giftCollected);
    // Must follow the reading of the best: with 40 saved and a score of 50, the card says "Best:
    // 40" and 50 is stored. The other way round it would say 50.
    awards::RecordResult(result.highscoreKey, result.score, result.coinsCollected);
    SoundController::instance->PlaySound(result.giftCollected ? Sounds::GiftAppear : Sounds::Pop);
}

void ResultPanel::OnFrame() {
    purpleLight->Rotate(purpleLightSpeed * frame::Delta());
    // `velocity` is carried from frame to frame by the smoothing, so nothing else should reset it
    // midway.
    scale = SmoothDamp(scale, 1, velocity, smoothTime, frame::Delta());
    card->SetLocalScale(scale);
}

void ResultPanel::Back() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    // Sets the flag rather than calling the game's `Back`, which would play the click a second
    // time.
    Game().goBack = true;
    Owner().Destroy();
}

void ResultPanel::Retry() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    Game().retry = true;
    Owner().Destroy();
}
