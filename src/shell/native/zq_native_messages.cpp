/*
 * Takes in the messages that the host sends back and turns them into game events. Native_Callback
 * parses the string and offers it in turn to the notification broadcast, to HandleActionCallback
 * and last to the callback of the latest request. Advertisements also silence the game while they
 * run, and the video cases share s_lastWatchGetFreeLockKey, which says what the video was watched
 * for.
 */
#include "engine/core/app.h"
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "shell/native/host_messages.h"
#include "shell/native/zq_native.h"
#include "shell/qv_application.h"

namespace ZQNative::Core {

using host_messages::EndSilence;
using host_messages::Silence;

void ZQNative::Broadcast(std::string_view funcName) {
    scenes::Broadcast(funcName, {});
}

void ZQNative::Broadcast(std::string_view funcName, const Value& param) {
    scenes::Broadcast(funcName, param);
}

// Text that does not parse is dropped. The stored callback is not cleared here, so it can be
// called again by a later message that HandleActionCallback does not know.
void ZQNative::Native_Callback(const std::string& param) {
    const std::optional<HostMessage> message = HostMessage::Parse(param, true);
    if (!message) return;
    if (message->action == ACTION_BACK_WITH_NOTIFICATION) {
        host_messages::Broadcast(message->value);
    } else if (!HandleActionCallback(message->tag, message->value, message->action)) {
        // A copy, because the callback may make the next request.
        if (const OnActionCallbackDelegate callback = last_callback_delegate) callback(message->tag, message->value);
    }
}

void ZQNative::AnnounceVideo(const RewardVideoCallbackDelegate& event, int tag) {
    // A copy, because a handler may start the next video.
    event.Fire(std::string(s_lastWatchGetFreeLockKey), tag);
}

// Returns true when the action has a case here, which keeps the message from the stored callback.
// Only the default case returns false.
bool ZQNative::HandleActionCallback(int tag, const std::string& value, int action) {
    switch (action) {
        case ACTION_VOID_CONFIRM_QUIT: app::Quit(); break;
        case ACTION_VOID_CALLBACK_PAUSE_SOUND: Silence(); break;
        case ACTION_VOID_CALLBACK_RESUME_SOUND: EndSilence(); break;

        case ACTION_VOID_CALLBACK_REWARDEDVIDEO_START:
            // Each case that starts a silence has a partner that ends it: pause with resume, and
            // start with stop for videos and interstitials. A new case that calls Silence needs
            // such a partner too.
            Silence();
            AnnounceVideo(OnGetFreeRewardVideoStart, tag);
            break;
        case ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD:
            // Unlocked before the event is fired, so that handlers already find the item unlocked.
            SetGetFreeUnlocked(s_lastWatchGetFreeLockKey, true);
            AnnounceVideo(OnGetFreeRewardVideoCallback, tag);
            break;
        case ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP:
            EndSilence();
            AnnounceVideo(OnGetFreeRewardVideoClose, tag);
            break;

        case ACTION_VOID_CALLBACK_INTERSTITIAL_START:
            Silence();
            onInterstitialStart.Fire();
            break;
        case ACTION_VOID_CALLBACK_INTERSTITIAL_STOP:
            EndSilence();
            onInterstitialStop.Fire();
            break;
        // Leaves the sound alone, because the silence begins with the start message and ends with
        // the stop message.
        case ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL: onInterstitialFail.Fire(); break;
        case ACTION_VOID_CALLBACK_ADS_CLICK:
            // The whole value is the count: this bridge knows no source.
            if (const std::optional<int> count = text::ToInt(value)) {
                // A value of "3" fires the event with 3. A value that is not a number is logged
                // and fires nothing, but the message still counts as handled.
                onAdsClick.Fire(*count);
            } else {
                logs::Error("The host's click count is not a number: {}", value);
            }
            break;

        case ACTION_VOID_CALLBACK_MOREGAME_SHOW: host_messages::AnnounceMoreGames(MoreGameEvent::Show); break;
        case ACTION_VOID_CALLBACK_MOREGAME_CLOSE: host_messages::AnnounceMoreGames(MoreGameEvent::Close); break;
        case ACTION_VOID_CALLBACK_MOREGAME_SELECTED: host_messages::AnnounceMoreGames(MoreGameEvent::Selected); break;
        // Nothing to do, but without this case the message would fall to default and reach the
        // stored callback.
        case ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED: break;

        case ACTION_VOID_CALLBACK_GIFT_CODE_SUCCESS: OnHuaWeiGiftCodeSuccessed.Fire(); break;
        case ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG: OnShowGDPRDialog.Fire(); break;
        case ACTION_VOID_CALLBACK_FEEDLIST_START: OnFeedListStart.Fire(); break;
        case ACTION_VOID_CALLBACK_FEEDLIST_STOP: OnFeedListStop.Fire(); break;
        case ACTION_VOID_VERIFIED_REWARD: realNameAuthenticationSuceess.Fire(); break;
        case ACTION_VOID_VERIFIED_DIALOG_CLOSE: realNameAuthenticationUIClose.Fire(); break;
        default: return false;
    }
    return true;
}

}  // namespace ZQNative::Core
