/*
 * Passes the game's native requests to the iOS application through HostFunctions::IOS(). The more
 * specific methods turn their arguments into one string and send it with an action code by
 * CallAction_Void, or read an answer back as text. Pictures travel as file paths: the image is
 * written to disk first and the host is then told where it lies.
 */
#include "shell/native/zq_native_ios.h"

#include <fmt/core.h>

#include "engine/core/folders.h"
#include "shell/capture/zq_capture_helper.h"
#include "shell/native/host_functions.h"
#include "shell/native/native_params.h"

namespace ZQNative::Core {

void ZQNative_IOS::CallAction_Void(int actiontype, std::string_view param) {
    HostFunctions::IOS().Void(actiontype, param);
}

void ZQNative_IOS::CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                            OnActionCallbackDelegate callbackDelegate) {
    // Stored before the host is called, so that an answer given during the call does not miss it.
    KeepCallback(std::move(callbackDelegate));
    HostFunctions::IOS().VoidCallback(actiontype, callbackTag, param);
}

std::optional<std::string> ZQNative_IOS::CallAction_Retstr(int actiontype, std::string_view param) {
    return HostFunctions::IOS().Retstr(actiontype, param);
}

// The file must be written before the host is told its path. The path returned is that of the
// temporary file, not of a picture in the album, and it does not show that the host has finished
// saving.
std::optional<Path> ZQNative_IOS::SaveTextureToSystemAlbum(const Texture& texture, std::string_view /*folderName*/) {
    const std::string path = ZQCaptureHelper::SaveTextureToTemporaryFolderPath(texture);
    CallAction_Void(ACTION_IOS_SAVEPHOTO_TO_ALBUM, path);
    return path;
}

std::optional<Path> ZQNative_IOS::SaveLastScreenshotToSystemAlbum(std::string_view /*folderName*/) {
    const std::optional<std::string> path = ZQCaptureHelper::SaveLastScreenshot();
    // Without a screenshot file the host is not asked at all.
    if (!path) return std::nullopt;
    CallAction_Void(ACTION_IOS_SAVEPHOTO_TO_ALBUM, *path);
    return *path;
}

void ZQNative_IOS::FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) {
    // The host gets one string with the three parts in this order: title A, message B and address
    // C arrive as "A,B,C".
    CallAction_Void(ACTION_VOID_FIRST_TIME_RATE, fmt::format("{},{},{}", title, msg, rateUrl));
}

std::string ZQNative_IOS::GetPlatformStoreName() {
    return "iOS";
}

std::string ZQNative_IOS::GetChannelName() {
    return "APP_STORE";
}

void ZQNative_IOS::AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                                        std::string_view soundFileName) {
    // The sound is a file that the application brings, beside its data.
    const bool hasSound = !soundFileName.empty() && files::Exists(folders::Data() / ".." / Path(soundFileName));
    // A sound file that is not there is replaced by an empty name, so the notification is still
    // handed on, just without that sound.
    ZQNative::AddLocalNotification(notifiText, waitSecond, clearAllNotifi, hasSound ? soundFileName : "");
}

void ZQNative_IOS::ShowMessageBox(std::string_view titleAndMessage) {
    AskHostMessageBox(titleAndMessage);
}

void ZQNative_IOS::ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                                       OnActionCallbackDelegate callback) {
    AskHostQuestion(titleAndMessage, callbackTag, std::move(callback));
}

std::string ZQNative_IOS::GetDeviceUID() {
    return AskDeviceUID();
}

bool ZQNative_IOS::HasIDFA() {
    // An empty text from the host counts as having no identifier.
    return !AskText(ACTION_RETSTR_GET_IDFA_ORIGINAL).empty();
}

void ZQNative_IOS::SetGDPRAdsConsent(bool consent) {
    CallAction_Void(ACTION_VOID_SET_GDPR_CONSENT, native_params::Flag(consent));
}

GDPRConsentStatus ZQNative_IOS::GetGDPRAdsConsent() {
    const std::string answer = AskText(ACTION_RETSTR_GDPR_CONSENT);
    // The answer is read as two digits. A leading 0 means not initialised whatever follows, so
    // "00" and "01" share a result. After a leading 1 the second digit decides: "10" is no consent
    // and "11" is consent.
    if (answer == "00" || answer == "01") return GDPRConsentStatus::SDK_NOT_INITIALIZED;
    return answer == "10" ? GDPRConsentStatus::NO_USER_CONSENT : GDPRConsentStatus::HAS_USER_CONSENT;
}

void ZQNative_IOS::PlayUIImpactFeedback(int type) {
    CallAction_Void(ACTION_VOID_UI_IMPACT_FEEDBACK, std::to_string(type));
}

}  // namespace ZQNative::Core
