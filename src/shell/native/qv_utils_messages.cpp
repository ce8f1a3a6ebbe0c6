#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "shell/native/host_messages.h"
#include "shell/native/qv_utils.h"
#include "shell/qv_application.h"
#include "shell/qv_sound_2d.h"

namespace {

using host_messages::AnnounceMoreGames;
using host_messages::EndSilence;
using host_messages::Silence;

void AnnounceVideo(const QVUtils::RewardVideoEvent& event, int tag, const std::string& source) {
    QVUtils::rewardedVideoSource = source;
    // A copy, because a handler may start the next video.
    event.Fire(std::string(QVUtils::GetLastRewardVideoLockKey()), tag);
}

/// The value is a count, perhaps followed by "|" and a source.
void AnnounceAdClick(const std::string& value) {
    const std::vector<std::string> parts = text::Split(value, "|");
    if (parts.size() > 1) QVUtils::adClickSource = parts[1];
    if (QVUtils::OnAdsClick.IsEmpty()) return;
    if (const std::optional<int> count = text::ToInt(parts[0])) {
        QVUtils::OnAdsClick.Fire(*count);
    } else {
        logs::Error("The host's click count is not a number: {}", value);
    }
}

void AnnounceBannerHidden() {
    logs::Info("OnBannerHide!!!!");
    if (QVUtils::OnBannerHide.IsEmpty()) return;
    logs::Info("OnBannerHide not null!!!!");
    QVUtils::OnBannerHide.Fire();
}

}  // namespace

void QVUtils::Native_Callback(const std::string& param) {
    const std::optional<HostMessage> message = HostMessage::Parse(param, false);
    if (!message) return;
    if (message->action == ACTION_BACK_WITH_NOTIFICATION) {
        host_messages::Broadcast(message->value);
    } else if (!HandleActionCallback(message->tag, message->value, message->action)) {
        // A copy, because the callback may open the next dialog.
        if (const OnActionCallbackDelegate callback = *last_callback_delegate) callback(message->tag, message->value);
    }
}

bool QVUtils::HandleActionCallback(int tag, const std::string& value, int action) {
    switch (action) {
        case ACTION_VOID_CONFIRM_QUIT: app::Quit(); break;
        case ACTION_VOID_CALLBACK_PAUSE_SOUND: Silence(); break;
        case ACTION_VOID_CALLBACK_RESUME_SOUND: EndSilence(); break;

        case ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START:
            Silence();
            AnnounceVideo(OnGetFreeRewardVideoStart, tag, value);
            break;
        case ACTION_VOID_CALLBACK_ADCOLONY_REWARD:
            SetGetFreeUnlocked(GetLastRewardVideoLockKey(), true);
            AnnounceVideo(OnGetFreeRewardVideoCallback, tag, value);
            break;
        case ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP:
            EndSilence();
            AnnounceVideo(OnGetFreeRewardVideoClose, tag, value);
            break;

        case ACTION_VOID_CALLBACK_INTERSTITIAL_START:
            Silence();
            interstitialSource = value;
            OnInterstitialStart.Fire();
            break;
        case ACTION_VOID_CALLBACK_INTERSTITIAL_STOP:
            EndSilence();
            interstitialSource = value;
            OnInterstitialStop.Fire();
            break;
        case ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL: OnInterstitialFail.Fire(); break;
        case ACTION_VOID_CALLBACK_ADS_CLICK: AnnounceAdClick(value); break;
        case ACTION_VOID_CALLBACK_BANNER_START: OnBannerShow.Fire(); break;
        case ACTION_VOID_CALLBACK_BANNER_STOP: AnnounceBannerHidden(); break;
        case ACTION_VOID_CALLBACK_FEEDLIST_SHOW: OnFeedListShow.Fire(); break;
        case ACTION_VOID_CALLBACK_FEEDLIST_HIDE: OnFeedListHide.Fire(); break;
        case ACTION_VOID_CALLBACK_OFFERWALL: OnOfferwallCallback.Fire(tag); break;
        case ACTION_VOID_CALLBACK_CB_SHOWPARENTCONTROL: OnChartboostParentControlCallback.Fire(); break;

        case ACTION_VOID_CALLBACK_MOREGAME_SHOW: AnnounceMoreGames(MoreGameEvent::Show); break;
        case ACTION_VOID_CALLBACK_MOREGAME_CLOSE: AnnounceMoreGames(MoreGameEvent::Close); break;
        case ACTION_VOID_CALLBACK_MOREGAME_SELECTED: AnnounceMoreGames(MoreGameEvent::Selected); break;
        case ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED: OnMoreGameButtonClickedCallback.Fire(); break;
        case ACTION_VOID_CALLBACK_MOREGAME_DIALOG_CLICKED: OnMoreGameDialogClickedCallback.Fire(); break;
        case ACTION_VOID_CALLBACK_MOREGAME_DATA_READY: break;

        case ACTION_VOID_CALLBACK_RATE_CLICKED: OnRateClickedCallback.Fire(); break;
        case ACTION_VOID_CALLBACK_GIFT_CODE_SUCCESS: OnHuaWeiGiftCodeSuccessed.Fire(); break;
        case ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG: OnShowGDPRDialog.Fire(); break;
        case ACTION_VOID_CALLBACK_SHARE_RESULT: OnShareResultCallback.Fire(tag == 1, value); break;
        case ACTION_VOID_CALLBACK_REQUEST_PERMISSION:
            OnRequestCameraPermissionCallback.Fire(value == ACTION_RESULT_YES);
            break;
        default: return false;
    }
    return true;
}

void QVUtils::Broadcast(std::string_view funcName, const Value& param) {
    scenes::Broadcast(funcName, param);
}

void QVUtils::InvokeMoreGameEvent(bool isShow) {
    (isShow ? OnMoreGameShow : OnMoreGameHide).Fire();
}
