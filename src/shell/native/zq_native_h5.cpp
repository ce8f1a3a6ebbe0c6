/*
 * Passes the game's native requests to the web page through HostFunctions::H5(). Banner and
 * interstitial calls become plain actions sent with CallAction_Void, while the visible state of
 * the banner is kept on this side in s_adIsVisible. Operations without a web counterpart either
 * throw through NotOnTheWeb or quietly do nothing, so a caller has to know which kind it is using.
 */
#include "shell/native/zq_native_h5.h"

#include <stdexcept>

#include "engine/core/logs.h"
#include "shell/native/host_functions.h"

namespace ZQNative::Core {
namespace {

// Being noreturn, it lets a function that returns a value end with this call and no return
// statement.
[[noreturn]] void NotOnTheWeb(const char* operation) {
    throw std::logic_error(fmt::format("{} is not implemented on the web", operation));
}

}  // namespace

void ZQNative_H5::CallAction_Void(int actiontype, std::string_view param) {
    HostFunctions::H5().Void(actiontype, param);
}

void ZQNative_H5::CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                           OnActionCallbackDelegate callbackDelegate) {
    LogCallbackRequest(actiontype, param);
    // Kept before the page is asked, so that an answer arriving during the call below can already
    // find it.
    KeepCallback(std::move(callbackDelegate));
    HostFunctions::H5().VoidCallback(actiontype, callbackTag, param);
}

std::optional<std::string> ZQNative_H5::CallAction_Retstr(int actiontype, std::string_view param) {
    return HostFunctions::H5().Retstr(actiontype, param);
}

// Unlike the screenshot version below, this one does not throw: an empty result tells the caller
// that no file was made.
std::optional<Path> ZQNative_H5::SaveTextureToSystemAlbum(const Texture& /*texture*/, std::string_view /*folderName*/) {
    return std::nullopt;
}

std::optional<Path> ZQNative_H5::SaveLastScreenshotToSystemAlbum(std::string_view /*folderName*/) {
    NotOnTheWeb("SaveLastScreenshotToSystemAlbum");
}

void ZQNative_H5::StartBanner() {
    NotOnTheWeb("StartBanner");
}

void ZQNative_H5::ShowBanner() {
    s_adIsVisible = true;
    CallAction_Void(ACTION_VOID_SHOW_BANNER);
}

void ZQNative_H5::HideBanner() {
    s_adIsVisible = false;
    CallAction_Void(ACTION_VOID_HIDE_BANNER);
}

bool ZQNative_H5::IsBannerVisible() {
    return s_adIsVisible;
}

void ZQNative_H5::ShowInterstitial() {
    // InterstitialIsDue decides first, and when it says no the page hears nothing.
    if (InterstitialIsDue()) CallAction_Void(ACTION_VOID_INTERSTITIAL);
}

void ZQNative_H5::FirstTimeRating(std::string_view /*title*/, std::string_view /*msg*/, std::string_view /*rateUrl*/) {}

std::string ZQNative_H5::GetPlatformStoreName() {
    return "H5";
}

std::string ZQNative_H5::GetChannelName() {
    return "OPPO_H5";
}

std::string ZQNative_H5::GetDeviceOSFullname() {
    return "";
}

void ZQNative_H5::AddLocalNotification(std::string_view /*notifiText*/, int64_t /*waitSecond*/, bool /*clearAllNotifi*/,
                                       std::string_view /*soundFileName*/) {
    NotOnTheWeb("AddLocalNotification");
}

// With no video ever ready, PlayGetFreeRewardVideo has nothing to start and is left empty.
bool ZQNative_H5::IsGetFreeRewardVideoReady(bool /*removeGetFreeByAdsRemoved*/, std::string_view /*getFreeLockKey*/) {
    return false;
}

void ZQNative_H5::PlayGetFreeRewardVideo(const std::string& /*getFreeLockKey*/, bool /*removeThisGetFreeUnlocked*/) {}

std::string ZQNative_H5::GetDeviceType() {
    return DeviceTypeOfScreen();
}

}  // namespace ZQNative::Core
