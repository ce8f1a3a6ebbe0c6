/*
 * Carries an arcade game from a lost round to a continuation or a final loss, and shows its
 * result. `ShowAd` either continues at once or starts a video and sets `awaitingVideo`; from then
 * on `OnFrame` polls a string shared through the `Marrowfen` instance until it holds the video's
 * key or the failure mark. `Continue` and `GiveUp` are where the paths meet: both end the wait and
 * hide the popups before they call the derived game's hook.
 */
#include "minigames/frame/arcade_game.h"

#include "engine/core/frame.h"
#include "engine/core/math.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas_group.h"
#include "shell/channel/common.h"
#include "shell/native/qv_utils.h"
#include "world/audio/music_controller.h"
#include "world/audio/sound_controller.h"
#include "world/coins/coins_bar.h"
#include "world/popups/global_message.h"
#include "world/popups/popup_controller.h"
#include "world/save/keys.h"
#include "world/save/marrowfen.h"

namespace {

/// Of the counters' alpha, each second.
constexpr float HUD_FADE_SPEED = 5;

// Returned by reference, because the callers here clear it as well as read it.
std::string& VideoOutcome() {
    return Marrowfen::Marrowfen::instance->currentGetFreeKey;
}

}  // namespace

void ArcadeGame::Describe(Type<ArcadeGame>& type) {
    type.Base<MiniGame>()
        .Field("coinsBar", &ArcadeGame::coinsBar)
        .Field("watchAdPopUp", &ArcadeGame::watchAdPopUp)
        .Field("noAdsPopUp", &ArcadeGame::noAdsPopUp)
        .Field("winPopUp", &ArcadeGame::winPopUp)
        .Field("losePopUp", &ArcadeGame::losePopUp)
        .Field("hud", &ArcadeGame::hud)
        .Field("noAds", &ArcadeGame::noAds)
        .Action("Restart", &ArcadeGame::Restart)
        .Action("ShowAd", &ArcadeGame::ShowAd)
        .Action("UserCancelWatchAdPopUp", &ArcadeGame::UserCancelWatchAdPopUp);
}

void ArcadeGame::OnFrame() {
    // Once the game is leaving, an outcome is no longer acted on, so a late video can't restart or
    // lose a game whose curtain is closing.
    if (awaitingVideo && !IsLeaving()) AwaitVideo();
    FadeHudUnderPopups();
    MiniGame::OnFrame();
}

void ArcadeGame::FadeHudUnderPopups() {
    if (!hud) return;
    bool covered = false;
    for (const Ref<PopupController>& popup : {watchAdPopUp, noAdsPopUp, winPopUp, losePopUp}) {
        covered = covered || (popup && popup->Owner().IsActive());
    }
    // Goes by elapsed time, not by frames: from 1 to 0 at 5 a second takes 0.2 seconds. A popup
    // that closes midway turns the fade round from the alpha it had reached.
    hud->alpha = MoveTowards(hud->alpha, covered ? 0.0f : 1.0f, HUD_FADE_SPEED * frame::Delta());
}

void ArcadeGame::Back() {
    if (IsLeaving()) return;
    MiniGame::Back();
    if (prefs::GetInt(keys::pref::MUSIC) == 1) MusicController::instance->ActivateMainTrack();
}

// Continuing

void ArcadeGame::ShowWatchAdPopUp() {
    (noAds ? noAdsPopUp : watchAdPopUp)->Owner().SetActive(true);
}

void ArcadeGame::HideWatchAdPopUp() {
    // Hides both, so that callers needn't know which one `noAds` chose. Both are dereferenced here
    // and must be set, unlike in the fade, which passes over an empty one.
    watchAdPopUp->Owner().SetActive(false);
    noAdsPopUp->Owner().SetActive(false);
}

void ArcadeGame::ShowAd() {
    if (IsLeaving()) return;
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    if (noAds || Common::CHANNEL_TEST) return Continue();
    if (!Common::IsGetFreeRewardVideoReady()) return GlobalMessage::Show();

    // An earlier video's outcome, which nobody waited for, must not be taken for this one's.
    VideoOutcome().clear();
    QVUtils::PlayGetFreeRewardVideo(videoKey, true);
    awaitingVideo = true;
    OnVideoStarted();
}

void ArcadeGame::UserCancelWatchAdPopUp() {
    if (IsLeaving()) return;
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    GiveUp();
}

void ArcadeGame::AwaitVideo() {
    // Any other content, an empty string included, means keep waiting; the next frame looks again.
    if (VideoOutcome() == videoKey) {
        VideoOutcome().clear();
        QVUtils::SetGetFreeUnlocked(videoKey, false);
        Continue();
    } else if (VideoOutcome() == Marrowfen::Marrowfen::getFreeFailed) {
        VideoOutcome().clear();
        GiveUp();
    }
}

void ArcadeGame::Continue() {
    awaitingVideo = false;
    HideWatchAdPopUp();
    PartialRestart();
}

void ArcadeGame::GiveUp() {
    // The cancel button leads here too, so the wait must end: otherwise a late success could
    // continue a game already lost.
    awaitingVideo = false;
    HideWatchAdPopUp();
    GameLost();
}

// Results

void ArcadeGame::ShowWinPopUp() {
    ShowResult(*winPopUp);
}

void ArcadeGame::ShowLosePopUp() {
    ShowResult(*losePopUp);
}

void ArcadeGame::ShowResult(PopupController& popup) {
    // The data goes in before the popup is switched on, so that it is there from the first moment
    // the popup is active.
    popup.InitPopupData(CreateRewardData());
    popup.Owner().SetActive(true);
}

void ArcadeGame::HideResultPopUps() {
    winPopUp->Owner().SetActive(false);
    losePopUp->Owner().SetActive(false);
}
