/*
 * Declares the iOS side of the native bridge: three CallAction methods that reach the host, and
 * overrides that are built on them or on helpers of the base class.
 */
#pragma once

#include "shell/native/zq_native.h"

namespace ZQNative::Core {

/// The bridge of an iOS build, through the host functions that the application links in. In an Android build it
/// reaches no host.
class ZQNative_IOS : public ZQNative {
public:
    // Default arguments are chosen by the static type of the caller's pointer or reference, so a
    // call through ZQNative uses the default declared there, not this one.
    void CallAction_Void(int actiontype, std::string_view param = "") override;
    void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                  OnActionCallbackDelegate callbackDelegate) override;
    std::optional<std::string> CallAction_Retstr(int actiontype, std::string_view param = "") override;
    std::optional<Path> SaveTextureToSystemAlbum(const Texture& texture, std::string_view folderName) override;
    std::optional<Path> SaveLastScreenshotToSystemAlbum(std::string_view folderName) override;
    void FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) override;
    std::string GetPlatformStoreName() override;
    std::string GetChannelName() override;
    void AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                              std::string_view soundFileName) override;
    using ZQNative::ShowMessageBox;
    using ZQNative::ShowMessageBoxYesNo;
    // Declaring this overload would hide the others of the same name in the base class. The using
    // declarations above keep them callable on this type, and the same goes for
    // ShowMessageBoxYesNo.
    void ShowMessageBox(std::string_view titleAndMessage) override;
    void ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                             OnActionCallbackDelegate callback) override;
    std::string GetDeviceUID() override;
    bool HasIDFA() override;
    void SetGDPRAdsConsent(bool consent) override;
    GDPRConsentStatus GetGDPRAdsConsent() override;
    void PlayUIImpactFeedback(int type) override;
};

}  // namespace ZQNative::Core
