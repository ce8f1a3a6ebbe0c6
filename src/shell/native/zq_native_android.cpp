/*
 * Carries the shared bridge's requests to the Android host functions and replaces the base answers
 * that are empty or fixed with questions to that host. The three CallAction methods are the only
 * way out to the host here; the other requests pass through them or the base class's helpers.
 */
#include "shell/native/zq_native_android.h"

#include "shell/native/host_functions.h"
#include "shell/native/qv_utils.h"
#include "shell/native/zq_engine_helper.h"

namespace ZQNative::Core {
namespace {

const HostFunctions& Host() {
    return HostFunctions::Android();
}

}  // namespace

void ZQNative_Android::SetYuvexNativeAndroidVersion(int version) {
    // The optional is handed on as it is, so QVUtils can tell a missing answer from an empty one.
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
    // Kept before the call, as the host could answer during it. There is one slot: each new
    // request replaces the callback of the one before, and a null one empties it.
    KeepCallback(std::move(callbackDelegate));
    Host().VoidCallback(actiontype, callbackTag, param);
}

std::optional<std::string> ZQNative_Android::CallAction_Retstr(int actiontype, std::string_view param) {
    return Host().Retstr(actiontype, param);
}

Vec2 ZQNative_Android::GetBannerRealSize(char adSize) {
    // The size code travels as a one-character text. An answer of "(320,50)" becomes 320 by 50,
    // and a missing one reads as zeros.
    return ZQEngineHelper::ParsePositionString(AskText(ACTION_RETSTR_GET_BANNER_REAL_SIZE, std::string(1, adSize)));
}

std::string ZQNative_Android::GetPlatformStoreName() {
    // Only a real answer is kept, even an empty one; after a missing answer the next call asks
    // again.
    if (!s_storeName) s_storeName = CallAction_Retstr(ACTION_RETSTR_GET_PLATFORM_STORE_NAME);
    return s_storeName.value_or("");
}

std::string ZQNative_Android::GetChannelName() {
    return AskText(ACTION_RETSTR_GET_YUVEX_CHANNEL_NAME);
}

void ZQNative_Android::ShowMessageBox(std::string_view titleAndMessage) {
    AskHostMessageBox(titleAndMessage);
}

void ZQNative_Android::ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                                           OnActionCallbackDelegate callback) {
    AskHostQuestion(titleAndMessage, callbackTag, std::move(callback));
}

std::string ZQNative_Android::GetDeviceUID() {
    return AskDeviceUID();
}

void ZQNative_Android::PlayUIImpactFeedback(int type) {
    CallAction_Void(ACTION_VOID_UI_IMPACT_FEEDBACK, std::to_string(type));
}

}  // namespace ZQNative::Core
