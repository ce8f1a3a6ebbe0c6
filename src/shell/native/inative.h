/*
 * Sets out, as pure virtual functions, what a platform's bridge offers, so that callers can work
 * through an INative without knowing the platform. Named operations stand beside a general
 * transport that takes a bare action number and a text. Results come back directly, or later
 * through an OnActionCallbackDelegate with a tag and a text. The interface holds no state;
 * native_params has text formats for many of the operations.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

// A declaration is enough here, since Texture is only taken by reference; code that makes or reads
// one needs its full header.
class Texture;

namespace ZQNative::Core {

// Not initialised is a state apart from refusal, and it is the zero value. Test for
// HAS_USER_CONSENT itself, since "not NO_USER_CONSENT" would also take in the uninitialised state.
enum class GDPRConsentStatus { SDK_NOT_INITIALIZED, HAS_USER_CONSENT, NO_USER_CONSENT };

/// The operations of the newer bridge to the host, which each platform's bridge offers in its own way. They take and
/// give the same action numbers and texts as `QVUtils`.
class INative {
public:
    using OnActionCallbackDelegate = std::function<void(int callbackTag, const std::string& callbackValue)>;

    // Virtual, so that deleting a bridge through an INative pointer runs the bridge's own
    // destructor.
    virtual ~INative() = default;

    // Start-up

    virtual void Start(std::string_view first, std::string_view second, bool flag) = 0;
    virtual void SetYuvexNativeAndroidVersion(int version) = 0;
    virtual bool IsUseNewAndroidAdRule() = 0;
    virtual bool IsFirstRunAfterInstall() = 0;

    // Links, mail and sharing

    virtual void OpenURL(std::string_view url, bool openInApp = false) = 0;
    virtual void SendEMail(std::string_view to, std::string_view subject, std::string_view content,
                           std::string_view attachment) = 0;
    // The whole mail in one text; native_params::Mail joins the four parts in the order of the
    // overload above.
    virtual void SendEMail(std::string_view allInOne) = 0;
    // The identifier comes last here but first in the text of native_params::Photo, so the
    // arguments cannot be joined in the order given.
    virtual void FacebookUploadPhoto(std::string_view photoFileName, std::string_view description,
                                     std::string_view facebookId) = 0;
    virtual void SharePhoto(std::string_view photoFileName, std::string_view description,
                            std::string_view facebookId) = 0;
    virtual void RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view url,
                                std::string_view hashTag) = 0;
    virtual std::string GetThisAppVerName() = 0;

    // Transport

    virtual void CallAction_Void(int actiontype, std::string_view param = "") = 0;
    /// Until the next such call, `callbackDelegate` gets every message that is no event.
    virtual void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                          OnActionCallbackDelegate callbackDelegate) = 0;
    /// None when the host gives no answer.
    virtual std::optional<std::string> CallAction_Retstr(int actiontype, std::string_view param = "") = 0;
    virtual void Broadcast(std::string_view funcName) = 0;
    virtual void Broadcast(std::string_view funcName, const Value& param) = 0;
    // Takes a message as one text; HostMessage::Parse splits such a text into the tag, value and
    // action that HandleActionCallback receives.
    virtual void Native_Callback(const std::string& param) = 0;
    /// False for an action that is no event.
    virtual bool HandleActionCallback(int tag, const std::string& value, int action) = 0;

    // Dialogs and album

    virtual void ShowMessageBox(std::string_view titleAndMessage) = 0;
    // Title and message apart; the overload above takes them already joined, the form that
    // native_params::Pair makes.
    virtual void ShowMessageBox(std::string_view title, std::string_view message) = 0;
    // The callback is handed a tag with its value, so one function can serve several dialogs and
    // tell them apart by callbackTag.
    virtual void ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                                     OnActionCallbackDelegate callback) = 0;
    virtual void ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                                     OnActionCallbackDelegate callback) = 0;
    /// The new file, where one was written.
    virtual std::optional<Path> SaveTextureToSystemAlbum(const Texture& texture, std::string_view folderName) = 0;
    virtual std::optional<Path> SaveLastScreenshotToSystemAlbum(std::string_view folderName) = 0;

    // Banners, interstitials and feed lists

    virtual void StartBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    virtual bool IsBannerReallyVisible() = 0;
    virtual Vec2 GetBannerRealSize(char adSize) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowFeedList(float x, float y, float width, float height) = 0;
    virtual void HideFeedList() = 0;
    virtual void StartFeedList() = 0;

    // Rating

    virtual void CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                      bool bnewVersionRateAgain) = 0;
    virtual void PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                 bool bnewVersionRateAgain) = 0;
    // Has no bnewVersionRateAgain, so an implementation that packs its text with
    // native_params::Rating has to choose that flag itself.
    virtual void FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) = 0;
    virtual void SetRateClickCallbackEnabled(bool enabled) = 0;
    virtual void RateDoRating(std::string_view rateUrl) = 0;
    virtual void CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                            bool bnewVersionRateAgain) = 0;

    // Camera and device

    virtual void ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                              bool bgTouchAble, bool bgFullscreen, OnActionCallbackDelegate callback, bool cameraFrame,
                              std::string_view otherParams) = 0;
    virtual std::string GetDeviceType() = 0;
    virtual bool IsIPhone() = 0;
    virtual bool IsIPad() = 0;
    virtual bool IsAndroidNotchSupport() = 0;
    virtual bool IsIphoneXSeries() = 0;
    virtual bool IsIPhone5() = 0;
    virtual bool IsIosLowPerformanceDevice() = 0;
    virtual bool IsIosLowPerformanceDeviceIPad2() = 0;
    virtual bool IsIosLowPerformanceDeviceIPad2Mini1() = 0;
    virtual int getIOSDisplayScaleTimes() = 0;
    virtual bool IsIosRetina() = 0;
    // As a float, 10.10 and 10.1 are the same number, so this suits comparisons of major versions;
    // GetDeviceOSFullname gives a text instead.
    virtual float GetDeviceOSVersion() = 0;
    virtual std::string GetPlatformStoreName() = 0;
    virtual std::string GetChannelName() = 0;
    virtual std::string GetPackageName() = 0;
    virtual std::string GetDeviceTypeName() = 0;
    virtual std::string GetDeviceOSFullname() = 0;
    virtual std::string GetDeviceUID() = 0;
    virtual bool HasIDFA() = 0;

    // Notifications

    virtual void RegisterNotification() = 0;
    virtual void ClearAllLocalNotifications() = 0;
    virtual void AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                             std::string_view day468Msg) = 0;
    virtual void AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                                      std::string_view soundFileName) = 0;

    // Scores and rewarded videos

    virtual void GameCenterLogin() = 0;
    virtual void GameCenterShowLeaderBoard() = 0;
    virtual void GameCenterShowAchievement() = 0;
    virtual void GameCenterSubmitScore(int64_t score, std::string_view category) = 0;
    virtual void GameCenterSubmitAchievement(float percent, std::string_view achievement) = 0;
    virtual bool IsGetFreeUnlocked(const std::string& getFreeLockKey) = 0;
    virtual void SetGetFreeUnlocked(const std::string& getFreeLockKey, bool value) = 0;
    // Takes no key, so unlike the two functions above it cannot be limited to a single lock.
    virtual void ClearGetFreeUnlocked() = 0;
    // The key is the second parameter. A string literal passed alone would convert to bool and
    // land in the first. The defaults apply by the type the call is made through, so an override
    // should repeat the same ones.
    virtual bool IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved = false,
                                           std::string_view getFreeLockKey = "") = 0;
    // Here the key comes first, the reverse of IsGetFreeRewardVideoReady.
    virtual void PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked = true) = 0;
    // Returned by reference, so the implementation must keep the string beyond the call; a caller
    // that needs the key later should take a copy.
    virtual const std::string& GetLastRewardVideoLockKey() = 0;

    // Dialog pages and network

    virtual void ShowAwardDialog(std::string_view thisAppId, std::string_view url) = 0;
    virtual void ShowForParentDialog(std::string_view thisAppId, std::string_view url) = 0;
    virtual bool IsNetworkAvailable() = 0;
    virtual bool IsWifiNetworkAvailable() = 0;
    // The list may be empty; native_params::Umeng then yields the event's name alone.
    virtual void UmengEvent(std::string_view eventId, const std::vector<std::string>& values) = 0;

    // What some stores add

    virtual void OpenHuaWeiGiftCode() = 0;
    virtual void ShowHuaweiSignInButton() = 0;
    virtual void HideHuaweiSignInButton() = 0;
    virtual size_t GetOnOfferwallCallbackInvokeListCount() = 0;
    virtual bool IsOfferwallReady() = 0;
    virtual void ShowOfferwall() = 0;
    virtual void CheckOfferwallRewardOnStartup() = 0;
    virtual void SetGDPRAdsConsent(bool consent) = 0;
    // Wider than the bool that SetGDPRAdsConsent takes: SDK_NOT_INITIALIZED can be read but not
    // set.
    virtual GDPRConsentStatus GetGDPRAdsConsent() = 0;
    virtual void PlayUIImpactFeedback(int type) = 0;
    virtual std::string GetLocaleCountryCode() = 0;
    virtual void SetMaxUserID(std::string_view userID) = 0;
};

}  // namespace ZQNative::Core
