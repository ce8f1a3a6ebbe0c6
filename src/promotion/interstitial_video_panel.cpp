/*
 * Plays a cached promotional video with a count-down, then swaps it for an end card with a play
 * button. InterstitialVideoPanel hands a copy of one offer to both child panels, with callbacks
 * that lead back to it, so the children know nothing of each other. The video ends by time, by a
 * skip or by a player failure; Finish lets the first of these through, and they lead to the same
 * end card. The count-down does not move until SetData has been called and the player knows the
 * video's length.
 */
#include "promotion/interstitial_video_panel.h"

#include <cmath>

#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "promotion/g.h"
#include "promotion/promote_manager.h"
#include "promotion/promote_ui_manager.h"
#include "promotion/web_image.h"
#include "shell/i18n.h"
#include "shell/native/qv_utils.h"

namespace MoreGame {

namespace {

void ShowThrough(WebImage* image, const std::string& url) {
    if (!image) return;
    // The manager is looked up on each call and not captured, so an image that outlives it gets no
    // texture instead of a dangling pointer.
    image->fetchImageAction = [](const std::string& address) {
        PromoteManager* client = PromoteManager::Instance();
        return client ? client->GetTexture(address) : nullptr;
    };
    image->cacheImageAction = [](std::shared_ptr<Texture> texture, const std::string& address, bool dispose) {
        if (PromoteManager* client = PromoteManager::Instance()) client->OnTextureFetched(texture, address, dispose);
    };
    // Set last, so both hooks are in place by the time there is an address to load.
    image->url = url;
}

void SetText(Text* text, const std::string& words) {
    if (text) text->text = words;
}

}  // namespace

void VideoPlayPanel::Describe(Type<VideoPlayPanel>& type) {
    using T = VideoPlayPanel;
    type.Field("video", &T::video)
        .Field("timeText", &T::timeText)
        .Field("soundBtnMark", &T::soundBtnMark)
        .Field("skipBtn", &T::skipBtn)
        .Field("skipText", &T::skipText)
        .Field("gameIcon", &T::gameIcon)
        .Field("gameName", &T::gameName)
        .Field("gameDesc", &T::gameDesc)
        .Field("playText", &T::playText)
        .Action("Skip", &T::Skip)
        .Action("Play", &T::Play)
        .Action("ToggleSound", &T::ToggleSound)
        .Watch("duration", &T::duration)
        .Watch("t", &T::t)
        .Watch("isOver", &T::isOver);
}

void VideoPlayPanel::OnStart() {
    // The count runs from here and not from the moment the length becomes known, so the time spent
    // waiting for the length is already part of t.
    startTime = frame::RealTime();
    SetText(timeText.Get(), FIRST_COUNT);
    SetText(skipText.Get(), I18N::Get("SKIP"));
    SetText(playText.Get(), I18N::Get("TAP_TO_PLAY"));
    if (soundBtnMark) soundBtnMark->SetActive(false);
    if (skipBtn) skipBtn->SetActive(false);
}

void VideoPlayPanel::SetData(DisplayInterstitialModel shown, std::function<void()> finished, std::function<void()> skip,
                             std::function<void()> play) {
    model = std::move(shown);
    onVideoFinished = std::move(finished);
    onClickSkip = std::move(skip);
    onClickPlay = std::move(play);
    if (video) {
        // The player tells of a missing or broken video after this panel's first frame, so the card still follows.
        video->failed.Add(*this, [this](VideoError error) {
            PromoteUIManager::SendCrossPromoteMessage(PromoteUIManager::CROSSPROMOTE_FAIL);
            logs::Error("Video Play Error===>{}", static_cast<int>(error));
            // A failure takes the skip route, so the viewer still gets the end card, and isOver
            // stops the count-down.
            Finish(onClickSkip);
        });
        const Path cached = PromoteManager::GetVideoFullLocalPath(model.videoUrl);
        if (!model.videoUrl.empty() && files::Exists(cached)) video->SetSource(cached);
    }
    SetText(gameName.Get(), model.gameName);
    SetText(gameDesc.Get(), model.gameDesc);
    ShowThrough(gameIcon.Get(), model.gameIconUrl);
    PromoteUIManager::Report(model, G::AD_ACTION_SHOW);
    isInited = true;
}

void VideoPlayPanel::OnFrame() {
    // True while the length is still 0. Until the player gives one, nothing below runs: the text
    // stays at FIRST_COUNT and the skip button stays hidden.
    if (duration < std::numeric_limits<float>::min()) {
        if (video) duration = static_cast<float>(video->Duration());
        return;
    }
    if (!isInited || isOver) return;
    t = static_cast<float>(frame::RealTime() - startTime);
    if (duration >= t) {
        // The cast drops the fraction: with duration 15 and t 3.4 the text is 11, and it already
        // reads 0 during the last second.
        SetText(timeText.Get(), std::to_string(static_cast<int>(duration - t)));
    } else {
        SetText(timeText.Get(), "0");
        Finish(onVideoFinished);
    }
    if (model.isShowSkip && t >= model.videoSkipDelay && skipBtn) skipBtn->SetActive(true);
}

void VideoPlayPanel::Finish(const std::function<void()>& next) {
    // The exchange sets the flag and returns its old value, so a late failure or a second tap
    // finds true and does nothing. The flag is set before next runs, so a callback that leads back
    // here cannot run twice.
    if (std::exchange(isOver, true)) return;
    if (next) next();
}

void VideoPlayPanel::Skip() {
    Finish(onClickSkip);
}

void VideoPlayPanel::Play() {
    // Finish is not called here, so the count-down goes on and a further tap is reported again.
    PromoteUIManager::Report(model, G::AD_ACTION_CLICK);
    if (onClickPlay) onClickPlay();
}

void VideoPlayPanel::ToggleSound() {
    // A visible mark means muted. It starts hidden, so the first tap shows it and silences the
    // player.
    const bool muted = soundBtnMark && !soundBtnMark->IsActive();
    if (soundBtnMark) soundBtnMark->SetActive(muted);
    if (video) video->mute = muted;
}

void FinalPanel::Describe(Type<FinalPanel>& type) {
    using T = FinalPanel;
    type.Field("bgImage", &T::bgImage)
        .Field("gameIcon", &T::gameIcon)
        .Field("gameName", &T::gameName)
        .Field("gameDesc", &T::gameDesc)
        .Field("playText", &T::playText)
        .Action("Close", &T::Close)
        .Action("Play", &T::Play);
}

void FinalPanel::OnStart() {
    SetText(playText.Get(), I18N::Get("TAP_TO_PLAY"));
}

void FinalPanel::SetData(DisplayInterstitialModel shown, std::function<void()> onClose, std::function<void()> onPlay) {
    model = std::move(shown);
    onClickClose = std::move(onClose);
    onClickPlay = std::move(onPlay);
    SetText(gameName.Get(), model.gameName);
    SetText(gameDesc.Get(), model.gameDesc);
    ShowThrough(gameIcon.Get(), model.gameIconUrl);
    ShowThrough(bgImage.Get(), model.bgUrl);
}

void FinalPanel::Close() {
    if (onClickClose) onClickClose();
}

void FinalPanel::Play() {
    PromoteUIManager::Report(model, G::AD_ACTION_CLICK);
    if (onClickPlay) onClickPlay();
}

void InterstitialVideoPanel::Describe(Type<InterstitialVideoPanel>& type) {
    type.Field("videoPanel", &InterstitialVideoPanel::videoPanel)
        .Field("finalPanel", &InterstitialVideoPanel::finalPanel);
}

void InterstitialVideoPanel::OnStart() {
    if (videoPanel) videoPanel->Owner().SetActive(true);
    if (finalPanel) finalPanel->Owner().SetActive(false);
}

void InterstitialVideoPanel::SetData(DisplayInterstitialModel shown) {
    model = std::move(shown);
    // Serves for both a finished and a skipped video. The callbacks made here hold this panel by
    // pointer, so it must live as long as the children may call them.
    const auto toEndCard = [this] {
        PromoteUIManager::SendCrossPromoteMessage(PromoteUIManager::CROSSPROMOTE_STOP);
        ShowEndCard();
    };
    if (videoPanel) videoPanel->SetData(model, toEndCard, toEndCard, [this] { OnClickPlay(); });
    if (finalPanel) {
        finalPanel->SetData(
            model,
            [this] {
                PromoteUIManager::SendCrossPromoteMessage(PromoteUIManager::CROSSPROMOTE_STOP);
                // Takes down the whole tree from its root, not just this panel's node.
                Owner().Root().Destroy();
            },
            [this] { OnClickPlay(); });
    }
}

void InterstitialVideoPanel::ShowEndCard() {
    if (videoPanel) videoPanel->Owner().SetActive(false);
    if (finalPanel) finalPanel->Owner().SetActive(true);
}

void InterstitialVideoPanel::OnClickPlay() {
    logs::Info("OpenURL:<color=blue>{}</color>", model.appLink);
    QVUtils::OpenURL(model.appLink);
}

}  // namespace MoreGame
