#pragma once

#include "shell/native/zq_native.h"

namespace ZQNative::Core {

/// A bridge without a host, for a desktop that stands in for a phone: it answers from a table of its own, and its
/// rewarded videos are ready now and then but never play.
class ZQNative_Editor : public ZQNative {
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
    std::string GetPlatformStoreName() override;
    std::string GetChannelName() override;
    std::string GetDeviceOSFullname() override;
    void AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                              std::string_view soundFileName) override;
    bool IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved = false,
                                   std::string_view getFreeLockKey = "") override;
    void PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked = true) override;
    std::string GetDeviceType() override;
    std::string GetDeviceTypeName() override { return "Editor"; }
    void OpenHuaWeiGiftCode() override;

    /// Where its album lies, in the player's data.
    static constexpr const char* ALBUM_FOLDER = "AlbumTest";
    /// How long its rewarded videos stay ready, or not, in real seconds.
    static constexpr double READY_FLIP_SECONDS = 5;

private:
    bool s_testGetFreeIsReady = false;
    double s_testGetFreeLastTime = 0;
};

}  // namespace ZQNative::Core
