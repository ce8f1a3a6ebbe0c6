#include "shell/native/zq_native_android.h"

#include "shell/capture/album.h"
#include "shell/capture/zq_capture_helper.h"
#include "shell/native/host_functions.h"
#include "shell/native/qv_utils.h"
#include "shell/native/reminders.h"

namespace ZQNative::Core {
namespace {

const HostFunctions& Host() {
    return HostFunctions::Android();
}

Album HostAlbum(INative& bridge) {
    return {[&](int action, std::string_view param) { return bridge.CallAction_Retstr(action, param); },
            [&](int action, std::string_view param) { bridge.CallAction_Void(action, param); }};
}

}  // namespace

void ZQNative_Android::SetYuvexNativeAndroidVersion(int version) {
    QVUtils::AcceptBridgeVersion(
        CallAction_Retstr(ACTION_RETSTR_YUVEX_ANDROID_NATIVE_VERSION, std::to_string(version)));
}

bool ZQNative_Android::IsUseNewAndroidAdRule() {
    return QVUtils::IsUseNewAndroidAdRule();
}

void ZQNative_Android::CallAction_Void(int actiontype, std::string_view param) {
    Host().Void(actiontype, param);
}

void ZQNative_Android::CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                                OnActionCallbackDelegate callbackDelegate) {
    KeepCallback(std::move(callbackDelegate));
    Host().VoidCallback(actiontype, callbackTag, param);
}

std::optional<std::string> ZQNative_Android::CallAction_Retstr(int actiontype, std::string_view param) {
    return Host().Retstr(actiontype, param);
}

std::optional<Path> ZQNative_Android::SaveTextureToSystemAlbum(const Texture& texture, std::string_view folderName) {
    return HostAlbum(*this).SaveTexture(texture, folderName);
}

std::optional<Path> ZQNative_Android::SaveLastScreenshotToSystemAlbum(std::string_view folderName) {
    return HostAlbum(*this).Save(folderName, ".png",
                                 [](const Path& file) { return ZQCaptureHelper::SaveLastScreenshot(file.string()); });
}

void ZQNative_Android::StartBanner() {
    CallAction_Void(ACTION_VOID_START_BANNER);
}

void ZQNative_Android::ShowBanner() {
    CallAction_Void(ACTION_VOID_SHOW_BANNER);
}

void ZQNative_Android::ShowInterstitial() {
    CallAction_Void(ACTION_VOID_INTERSTITIAL);
}

Vec2 ZQNative_Android::GetBannerRealSize(char adSize) {
    return ZQEngineHelper::ParsePositionString(AskText(ACTION_RETSTR_GET_BANNER_REAL_SIZE, std::string(1, adSize)));
}

void ZQNative_Android::FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) {
    CallRating(false, title, msg, rateUrl, false);
}

std::string ZQNative_Android::GetPlatformStoreName() {
    if (!s_storeName) s_storeName = CallAction_Retstr(ACTION_RETSTR_GET_PLATFORM_STORE_NAME);
    return s_storeName.value_or("");
}

std::string ZQNative_Android::GetChannelName() {
    return AskText(ACTION_RETSTR_GET_YUVEX_CHANNEL_NAME);
}

std::string ZQNative_Android::GetDeviceOSFullname() {
    return AskText(ACTION_RETSTR_GET_DEVICE_OS_FULLNAME);
}

void ZQNative_Android::AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                                            std::string_view soundFileName) {
    CallAction_Void(ACTION_VOID_LOCAL_NOTIFI_ADD,
                    LocalNotificationParam(notifiText, waitSecond, clearAllNotifi, soundFileName));
}

bool ZQNative_Android::IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved, std::string_view getFreeLockKey) {
    return AskRewardVideoReady(removeGetFreeByAdsRemoved, getFreeLockKey);
}

void ZQNative_Android::PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked) {
    StartRewardVideo(getFreeLockKey, removeThisGetFreeUnlocked, true);
}

void ZQNative_Android::ShowMessageBox(std::string_view titleAndMessage) {
    AskHostMessageBox(titleAndMessage);
}

void ZQNative_Android::ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                                           OnActionCallbackDelegate callback) {
    AskHostQuestion(titleAndMessage, callbackTag, std::move(callback));
}

std::string ZQNative_Android::GetDeviceType() {
    return AskText(ACTION_RETSTR_GET_DEVICE_TYPE);
}

std::string ZQNative_Android::GetDeviceUID() {
    return AskDeviceUID();
}

void ZQNative_Android::PlayUIImpactFeedback(int type) {
    CallAction_Void(ACTION_VOID_UI_IMPACT_FEEDBACK, std::to_string(type));
}

}  // namespace ZQNative::Core
