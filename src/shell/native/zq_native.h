#pragma once

#include <map>

#include "engine/core/event.h"
#include "shell/native/inative.h"
#include "shell/native/zq_native_action.h"

namespace ZQNative::Core {

/// What the bridges of all platforms share: the reading of the host's messages, the rewarded-video keys, the
/// requests that only differ in how they reach the host, and the answers that need no host. Each platform's bridge
/// supplies the transport and what its platform does in its own way.
class ZQNative : public INative, public ZQNativeAction {
public:
    using RewardVideoCallbackDelegate = Event<const std::string&, int>;

    /// The bridge for this build's platform, made at the first call and kept for the run. The desktop host stands in
    /// for a phone's, so a desktop build talks to it as to the Android host.
    static INative& Instance();

    // Start-up
    void Start(std::string_view first, std::string_view second, bool flag) override;
    bool IsFirstRunAfterInstall() override;
    /// Only the Android host speaks of its version and of the newer ad rule.
    void SetYuvexNativeAndroidVersion(int /*version*/) override {}
    bool IsUseNewAndroidAdRule() override { return false; }

    // Links, mail and sharing
    void OpenURL(std::string_view url, bool openInApp = false) override;
    void SendEMail(std::string_view to, std::string_view subject, std::string_view content,
                   std::string_view attachment) override;
    void SendEMail(std::string_view allInOne) override;
    void FacebookUploadPhoto(std::string_view photoFileName, std::string_view description,
                             std::string_view facebookId) override;
    void SharePhoto(std::string_view photoFileName, std::string_view description, std::string_view facebookId) override;
    void RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view url,
                        std::string_view hashTag) override;
    std::string GetThisAppVerName() override;

    // Messages from the host (zq_native_messages.cpp)
    void Broadcast(std::string_view funcName) override;
    void Broadcast(std::string_view funcName, const Value& param) override;
    /// Unlike `QVUtils`, an empty tag or action is no number.
    void Native_Callback(const std::string& param) override;
    bool HandleActionCallback(int tag, const std::string& value, int action) override;

    // Dialogs. The forms of one text do nothing here.
    void ShowMessageBox(std::string_view titleAndMessage) override;
    void ShowMessageBox(std::string_view title, std::string_view message) override;
    void ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                             OnActionCallbackDelegate callback) override;
    void ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                             OnActionCallbackDelegate callback) override;

    // Album. Pictures go to the album that the bridge's own requests name, and it tells of each new one.
    std::optional<Path> SaveTextureToSystemAlbum(const Texture& texture, std::string_view folderName) override;
    std::optional<Path> SaveLastScreenshotToSystemAlbum(std::string_view folderName) override;

    // Banners and feed lists
    void StartBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerVisible() override;
    bool IsBannerReallyVisible() override;
    /// The fixed sizes, by size code, for a host that does not measure its banners.
    Vec2 GetBannerRealSize(char adSize) override;
    void ShowInterstitial() override;
    void ShowFeedList(float x, float y, float width, float height) override;
    void HideFeedList() override;
    void StartFeedList() override;

    // Rating
    void CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                              bool bnewVersionRateAgain) override;
    void PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                         bool bnewVersionRateAgain) override;
    void FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) override;
    void SetRateClickCallbackEnabled(bool enabled) override;
    void RateDoRating(std::string_view rateUrl) override;
    void CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                    bool bnewVersionRateAgain) override;

    // Camera and device. Without a platform of its own, the bridge knows no device.
    void ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                      bool bgTouchAble, bool bgFullscreen, OnActionCallbackDelegate callback, bool cameraFrame,
                      std::string_view otherParams) override;
    std::string GetDeviceType() override;
    bool IsIPhone() override { return false; }
    bool IsIPad() override { return false; }
    /// Whether the screen is narrower than 9 to 16.
    bool IsAndroidNotchSupport() override;
    bool IsIphoneXSeries() override { return false; }
    bool IsIPhone5() override { return false; }
    bool IsIosLowPerformanceDevice() override { return false; }
    bool IsIosLowPerformanceDeviceIPad2() override { return false; }
    bool IsIosLowPerformanceDeviceIPad2Mini1() override { return false; }
    int getIOSDisplayScaleTimes() override { return 1; }
    bool IsIosRetina() override { return false; }
    float GetDeviceOSVersion() override { return 0; }
    std::string GetPackageName() override;
    std::string GetDeviceTypeName() override;
    std::string GetDeviceOSFullname() override;
    /// A desktop gives no identifier of its own.
    std::string GetDeviceUID() override { return ""; }
    bool HasIDFA() override { return false; }

    // Notifications
    void RegisterNotification() override;
    void ClearAllLocalNotifications() override;
    void AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                     std::string_view day468Msg) override;
    void AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                              std::string_view soundFileName) override;

    // Scores and rewarded videos
    void GameCenterLogin() override;
    void GameCenterShowLeaderBoard() override;
    void GameCenterShowAchievement() override;
    void GameCenterSubmitScore(int64_t score, std::string_view category) override;
    void GameCenterSubmitAchievement(float percent, std::string_view achievement) override;
    bool IsGetFreeUnlocked(const std::string& getFreeLockKey) override;
    void SetGetFreeUnlocked(const std::string& getFreeLockKey, bool value) override;
    void ClearGetFreeUnlocked() override;
    bool IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved = false,
                                   std::string_view getFreeLockKey = "") override;
    void PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked = true) override;
    const std::string& GetLastRewardVideoLockKey() override { return s_lastWatchGetFreeLockKey; }

    // Dialog pages and network
    void ShowAwardDialog(std::string_view thisAppId, std::string_view url) override;
    void ShowForParentDialog(std::string_view thisAppId, std::string_view url) override;
    bool IsNetworkAvailable() override;
    /// A desktop that reaches the network does so through its local network.
    bool IsWifiNetworkAvailable() override;
    void UmengEvent(std::string_view eventId, const std::vector<std::string>& values) override;

    // What some stores add
    void OpenHuaWeiGiftCode() override;
    void ShowHuaweiSignInButton() override;
    void HideHuaweiSignInButton() override;
    size_t GetOnOfferwallCallbackInvokeListCount() override { return OnOfferwallCallback.Count(); }
    bool IsOfferwallReady() override;
    void ShowOfferwall() override;
    void CheckOfferwallRewardOnStartup() override;
    void SetGDPRAdsConsent(bool /*consent*/) override {}
    GDPRConsentStatus GetGDPRAdsConsent() override { return GDPRConsentStatus::HAS_USER_CONSENT; }
    void PlayUIImpactFeedback(int /*type*/) override {}
    std::string GetLocaleCountryCode() override;
    void SetMaxUserID(std::string_view userID) override;

    /// The persistent-data folder's subfolder, made when it is missing.
    static std::string GetCachesFolderPath(std::string_view folder);
    static std::string GetWritableFolderPath(std::string_view folder);

    Event<> realNameAuthenticationSuceess;
    Event<> realNameAuthenticationUIClose;
    Event<> OnChartboostParentControlCallback;
    Event<> onInterstitialStart;
    Event<> onInterstitialStop;
    Event<> onInterstitialFail;
    Event<> OnFeedListStart;
    Event<> OnFeedListStop;
    Event<int> onAdsClick;
    /// Each fires with the key of the last video asked for, and the message's tag.
    RewardVideoCallbackDelegate OnGetFreeRewardVideoCallback;
    RewardVideoCallbackDelegate OnGetFreeRewardVideoClose;
    RewardVideoCallbackDelegate OnGetFreeRewardVideoStart;
    /// No message raises these three.
    Event<> OnRateClickedCallback;
    Event<int> OnOfferwallCallback;
    Event<bool, const std::string&> OnShareResultCallback;
    Event<> OnHuaWeiGiftCodeSuccessed;
    Event<> OnShowGDPRDialog;

protected:
    /// A text without an answer counts as none of those that it is compared with.
    std::string AskText(int action, std::string_view param = "");
    bool AskYesNo(int action, std::string_view param = "");
    void StartRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked, bool tellsHost);
    // What the bridges with a host share
    void AskHostMessageBox(std::string_view titleAndMessage);
    void AskHostQuestion(std::string_view titleAndMessage, int callbackTag, OnActionCallbackDelegate callback);
    /// The advertising id, else the vendor's.
    std::string AskDeviceUID();
    /// At most one interstitial in a real second, on the bridges that pace them themselves.
    static bool InterstitialIsDue();

    /// As the callback form of a transport does before the host hears of it.
    void KeepCallback(OnActionCallbackDelegate callback) { last_callback_delegate = std::move(callback); }
    /// The bridges that run without a host log each callback request.
    static void LogCallbackRequest(int actiontype, std::string_view param);

    bool s_adIsVisible = false;

private:
    void AnnounceVideo(const RewardVideoCallbackDelegate& event, int tag);

    bool s_started = false;
    std::string s_lastWatchGetFreeLockKey;
    OnActionCallbackDelegate last_callback_delegate;
    std::map<std::string, bool, std::less<>> s_getFreeUnlockedMap;
};

/// What a desktop or a web page seems to be, from its screen's shape alone.
std::string DeviceTypeOfScreen();

}  // namespace ZQNative::Core
