/*
 * Answers the game's native requests on a desktop, where no host takes them. Plain requests do
 * nothing, text requests are answered from a switch, and a request with a callback is logged and
 * its callback kept, with nothing here to call it. The banner is just a flag that ShowBanner and
 * HideBanner set and IsBannerVisible reads. The gift code does get an answer, because
 * OpenHuaWeiGiftCode writes a host message itself and feeds it to Native_Callback.
 */
#include "shell/native/zq_native_editor.h"

#include <fmt/core.h>

#include "engine/core/folders.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "foundation/files/file_helper.h"
#include "shell/native/reminders.h"

namespace ZQNative::Core {
namespace {

constexpr const char* DEVICE_MODEL = "Desktop";
constexpr const char* NOT_BACK_PRESSED = "0";
constexpr const char* UNKNOWN = "unknown";
/// Tags of the gift code's pretended success, from 1 up to but not including this.
constexpr int GIFT_CODE_TAG_TOP = 100;

}  // namespace

void ZQNative_Editor::CallAction_Void(int /*actiontype*/, std::string_view /*param*/) {}

void ZQNative_Editor::CallAction_Void_Callback(int actiontype, int /*callbackTag*/, std::string_view param,
                                               OnActionCallbackDelegate callbackDelegate) {
    LogCallbackRequest(actiontype, param);
    KeepCallback(std::move(callbackDelegate));
}

// An action without a case of its own gets the text "unknown" rather than an empty optional, so
// callers here always have a string to work with.
std::optional<std::string> ZQNative_Editor::CallAction_Retstr(int actiontype, std::string_view /*param*/) {
    switch (actiontype) {
        // In the player's data rather than anywhere on the machine.
        case ACTION_RETSTR_GET_ALBUM_PATH: return FileHelper::GetWritableFolderPath(ALBUM_FOLDER);
        case ACTION_RETSTR_GET_DEVICE_MODEL: return DEVICE_MODEL;
        case ACTION_RETSTR_BACK_PRESSED: return NOT_BACK_PRESSED;
        case ACTION_RETSTR_GET_DEVICE_TYPE: return GetDeviceType();
        default: return UNKNOWN;
    }
}

std::optional<Path> ZQNative_Editor::SaveTextureToSystemAlbum(const Texture& /*texture*/,
                                                              std::string_view /*folderName*/) {
    return std::nullopt;
}

std::optional<Path> ZQNative_Editor::SaveLastScreenshotToSystemAlbum(std::string_view folderName) {
    std::optional<Path> file = ZQNative::SaveLastScreenshotToSystemAlbum(folderName);
    // The box is shown only when the base class returned a file. Without one the caller just gets
    // the empty result.
    if (file) {
        ShowMessageBox(fmt::format("Success!|The picture that created has been added into your Photos Album!\n\n{}",
                                   file->string()));
    }
    return file;
}

void ZQNative_Editor::StartBanner() {}

void ZQNative_Editor::ShowBanner() {
    s_adIsVisible = true;
}

void ZQNative_Editor::HideBanner() {
    s_adIsVisible = false;
}

bool ZQNative_Editor::IsBannerVisible() {
    return s_adIsVisible;
}

void ZQNative_Editor::ShowInterstitial() {
    if (InterstitialIsDue()) logs::Info("ShowInterstitial");
}

std::string ZQNative_Editor::GetPlatformStoreName() {
    return "Editor";
}

std::string ZQNative_Editor::GetChannelName() {
    return "TOUTIAO";
}

std::string ZQNative_Editor::GetDeviceOSFullname() {
    return "Editor";
}

void ZQNative_Editor::AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                                           std::string_view soundFileName) {
    logs::Info("AddLocalNotification:{}",
               LocalNotificationParam(notifiText, waitSecond, clearAllNotifi, soundFileName));
}

// The answer changes only when somebody asks, and at most once a call. From the start, a call at 6
// s turns it to true, one at 10 s still gets true because only 4 s have passed, and one at 11.5 s
// turns it back to false. With removeGetFreeByAdsRemoved set, the clock and the flag are left
// alone.
bool ZQNative_Editor::IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved, std::string_view /*getFreeLockKey*/) {
    if (removeGetFreeByAdsRemoved) return false;
    const double now = frame::RealTime();
    if (now - s_testGetFreeLastTime > READY_FLIP_SECONDS) {
        s_testGetFreeIsReady = !s_testGetFreeIsReady;
        s_testGetFreeLastTime = now;
    }
    return s_testGetFreeIsReady;
}

void ZQNative_Editor::PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked) {
    StartRewardVideo(getFreeLockKey, removeThisGetFreeUnlocked, false);
}

std::string ZQNative_Editor::GetDeviceType() {
    return DeviceTypeOfScreen();
}

void ZQNative_Editor::OpenHuaWeiGiftCode() {
    // Argument 0, the separator, is used twice in a row, which leaves the middle field empty. A
    // drawn tag of 42 gives 42, separator, separator, action code. The message then takes the same
    // path through Native_Callback as one from a real host.
    Native_Callback(fmt::format("{1}{0}{0}{2}", ACTION_MESSAGE_SEPARATOR, rng::Int(1, GIFT_CODE_TAG_TOP),
                                ACTION_VOID_CALLBACK_GIFT_CODE_SUCCESS));
}

}  // namespace ZQNative::Core
