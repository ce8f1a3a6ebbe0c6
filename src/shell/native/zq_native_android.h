#pragma once

#include "shell/native/zq_native.h"

namespace ZQNative::Core {

/// The bridge of an Android build: the host's Java class and its three static methods, which the desktop host also
/// serves under their names.
class ZQNative_Android : public ZQNative {
public:
    void SetYuvexNativeAndroidVersion(int version) override;
    bool IsUseNewAndroidAdRule() override;
    void CallAction_Void(int actiontype, std::string_view param = "") override;
    void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                  OnActionCallbackDelegate callbackDelegate) override;
    std::optional<std::string> CallAction_Retstr(int actiontype, std::string_view param = "") override;
    Vec2 GetBannerRealSize(char adSize) override;
    std::string GetPlatformStoreName() override;
    std::string GetChannelName() override;
    using ZQNative::ShowMessageBox;
    using ZQNative::ShowMessageBoxYesNo;
    void ShowMessageBox(std::string_view titleAndMessage) override;
    void ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                             OnActionCallbackDelegate callback) override;
    std::string GetDeviceUID() override;
    void PlayUIImpactFeedback(int type) override;

private:
    /// Asked once a run.
    static inline std::optional<std::string> s_storeName;
};

}  // namespace ZQNative::Core
