#pragma once

#include "shell/native/zq_native.h"

namespace ZQNative::Core {

/// The bridge of a web build, through the page's host functions. It has no album, banners or notifications: what it
/// cannot do throws std::logic_error. In an Android build it reaches no host.
class ZQNative_H5 : public ZQNative {
public:
    void CallAction_Void(int actiontype, std::string_view param = "") override;
    void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                  OnActionCallbackDelegate callbackDelegate) override;
    std::optional<std::string> CallAction_Retstr(int actiontype, std::string_view param = "") override;
    std::optional<Path> SaveTextureToSystemAlbum(const Texture& texture, std::string_view folderName) override;
    std::optional<Path> SaveLastScreenshotToSystemAlbum(std::string_view folderName) override;
    void StartBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerVisible() override;
    void ShowInterstitial() override;
    void FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) override;
    std::string GetPlatformStoreName() override;
    std::string GetChannelName() override;
    std::string GetDeviceOSFullname() override;
    void AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                              std::string_view soundFileName) override;
    bool IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved = false,
                                   std::string_view getFreeLockKey = "") override;
    void PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked = true) override;
    std::string GetDeviceType() override;
    std::string GetDeviceTypeName() override { return ""; }
};

}  // namespace ZQNative::Core
