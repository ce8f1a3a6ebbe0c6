#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/logs.h"
#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/scene/per_run.h"
#include "foundation/scene/engine_helper.h"
#include "host/native_action.h"
#include "shell/capture/zq_capture_helper.h"
#include "shell/native/zq_engine_helper.h"

/// The game's way to its host. A request is an action number and one text; the host answers at once with a text, or
/// in a later frame with a message, which becomes one of the events here. It also carries the tools of
/// `ZQEngineHelper`, and takes, saves and marks pictures.
class QVUtils : public NativeAction, public ZQNative::Core::ZQEngineHelper {
public:
    enum class GDPRConsentStatus { SDK_NOT_INITIALIZED, HAS_USER_CONSENT, NO_USER_CONSENT };
    enum class ReviewStatus { Uninitialized = -1, NotInReview, InReview };

    using OnActionCallbackDelegate = std::function<void(int callbackTag, const std::string& callbackValue)>;
    /// Fires with the key of the last video asked for, and the message's tag.
    using RewardVideoEvent = Event<const std::string&, int>;

    // Transport (qv_utils.cpp)

    static void CallAction_Void(int actiontype, std::string_view param = "");
    /// Until the next such call, `callbackDelegate` gets every message that is no event.
    static void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                         OnActionCallbackDelegate callbackDelegate);
    /// None when the host gives no answer.
    static std::optional<std::string> CallAction_Retstr(int actiontype, std::string_view param = "");

    // Start-up

    static void Start();
    /// The half of `Start` that the newer bridge shares.
    static void RotateFirstRunFlags();
    static void SetYuvexNativeAndroidVersion(int version);
    /// Remembers that the host took this bridge's version, when its answer says so.
    static void AcceptBridgeVersion(const std::optional<std::string>& answer);
    static bool IsUseNewAndroidAdRule();
    /// True for the whole of the first run.
    static bool IsFirstRunAfterInstall();

    // Rewarded videos. A key is unlocked once its video has been watched to the end, and until the game quits.

    static bool IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved = false, std::string_view getFreeLockKey = "");
    static void PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked = true);
    static bool IsGetFreeUnlocked(const std::string& getFreeLockKey);
    static void SetGetFreeUnlocked(const std::string& getFreeLockKey, bool value);
    static void ClearGetFreeUnlocked();
    static const std::string& GetLastRewardVideoLockKey();

    /// Lets a click through when more than `seconds` of real time have passed since the last one that it let through.
    static bool CanClick(const std::string& key, float seconds);
    static bool CanClick(float seconds) { return CanClick("_default_", seconds); }

    // Messages from the host (qv_utils_messages.cpp)

    /// Takes a tag, a value and an action, joined by `ACTION_MESSAGE_SEPARATOR`.
    static void Native_Callback(const std::string& param);
    /// False for an action that is no event.
    static bool HandleActionCallback(int tag, const std::string& value, int action);
    /// Runs the described action of that name on every active node.
    static void Broadcast(std::string_view funcName, const Value& param = {});
    static void InvokeMoreGameEvent(bool isShow);

    static inline RewardVideoEvent OnGetFreeRewardVideoStart;
    /// The reward is earned; a close follows.
    static inline RewardVideoEvent OnGetFreeRewardVideoCallback;
    static inline RewardVideoEvent OnGetFreeRewardVideoClose;
    static inline Event<> OnInterstitialStart;
    static inline Event<> OnInterstitialStop;
    static inline Event<> OnInterstitialFail;
    static inline Event<int> OnAdsClick;
    static inline Event<> OnFeedListShow;
    static inline Event<> OnFeedListHide;
    static inline Event<> OnBannerShow;
    static inline Event<> OnBannerHide;
    static inline Event<> OnMoreGameShow;
    static inline Event<> OnMoreGameHide;
    static inline Event<> OnMoreGameButtonClickedCallback;
    static inline Event<> OnMoreGameDialogClickedCallback;
    static inline Event<> OnChartboostParentControlCallback;
    static inline Event<> OnRateClickedCallback;
    static inline Event<> OnHuaWeiGiftCodeSuccessed;
    /// With the credits earned.
    static inline Event<int> OnOfferwallCallback;
    static inline Event<> OnShowGDPRDialog;
    static inline Event<bool, const std::string&> OnShareResultCallback;
    static inline Event<bool> OnRequestCameraPermissionCallback;

    // Who the last message of each kind said it came from.
    static inline std::string adClickSource;
    static inline std::string interstitialSource;
    static inline std::string rewardedVideoSource;

    // Links, mail and dialogs (from here on, qv_utils_actions.cpp)

    static void OpenURL(std::string_view url, bool openInApp = false);
    static void SendEMail(std::string_view to, std::string_view subject, std::string_view content,
                          std::string_view attachment);
    static void SendEMail(std::string_view allInOne);
    static void ShowMessageBox(std::string_view titleAndMessage);
    static void ShowMessageBox(std::string_view title, std::string_view message);
    static void ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                                    OnActionCallbackDelegate callback);
    static void ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                                    OnActionCallbackDelegate callback);
    static void ShowAwardDialog(std::string_view thisAppId, std::string_view url);
    static void ShowForParentDialog(std::string_view thisAppId, std::string_view url);

    // Rating

    static void CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                           bool bnewVersionRateAgain);
    static void CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                     bool bnewVersionRateAgain);
    static void PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                bool bnewVersionRateAgain);
    static void FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl);
    static void SetRateClickCallbackEnabled(bool enabled);
    static void RateDoRating(std::string_view rateUrl);

    // More games

    static bool IsMoreGameEnabled();
    static void ShowMoreGameDialog(std::string_view thisAppId, std::string_view defUrl);
    static void ShowMoreGameButton(int x, int y, int w, int h, std::string_view thisAppId, std::string_view defUrl,
                                   char textColor, bool clickCallback);
    static void HideMoreGameButton();
    static void UpdateMoreGameData(std::string_view thisAppId);
    static void RequestMoreGameData();
    static void SetMoreGameDialogClickCallbackEnabled(bool enabled);
    static void MoreGameDialogClickContinue();
    static void ReportMoreGameShow(std::string_view param);
    static void ReportMoreGameClick(std::string_view param);
    static void NavigateToMiniGame(std::string_view packageId);
    /// Starts the cross-promotion client.
    static void InitPromote();

    // Banners, offer walls, feed lists and native ads

    static void HideAds();
    static bool IsAdsVisible();
    static bool IsAdsReallyVisible();
    static Vec2 GetAdsRealSize(char adSize);
    static void ShowOfferwall();
    static bool IsOfferwallReady();
    static void CheckOfferwallRewardOnStartup();
    static size_t GetOnOfferwallCallbackInvokeListCount() { return OnOfferwallCallback.Count(); }
    static void ShowFeedList(float x, float y, float width, float height);
    static void HideFeedList();
    static void TryGetNativeAdInfo();
    static std::string GetNativeAdInfo();
    static void ReportNativeAdShow(std::string_view nativeAdId);
    static void ReportNativeAdClick(std::string_view nativeAdId);
    static void setMaxUserID(std::string_view userID);
    static void setGDPRAdsConsent(bool consent);

    // Sharing and the camera

    static void FacebookUploadPhoto(std::string_view photoFileName, std::string_view description,
                                    std::string_view facebookId);
    static void SharePhoto(std::string_view photoFileName, std::string_view description, std::string_view facebookId);
    static void RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view url,
                               std::string_view hashTag);
    static void ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                             bool bgTouchAble, bool bgFullscreen, OnActionCallbackDelegate callback, bool cameraFrame,
                             std::string_view otherParams);
    static bool CheckPermission(std::string_view permission);
    static void RequestCameraPermission();

    // The application and its store

    /// "unknown" when the host names none; empty for as long as it gives no answer at all.
    static const std::string& GetChannelName();
    static const std::string& GetPlatformStoreName();
    static std::string GetThisAppVerName();
    static std::string GetAppBundleID();
    /// Throws `DataError` on an answer that is no number.
    static ReviewStatus IsInReviewStatus();
    static void UmengEvent(std::string_view eventId, const std::vector<std::string>& values);
    static void OpenHuaWeiGiftCode();
    static void ShowHuaweiSignInButton();
    static void HideHuaweiSignInButton();
    static void GameCenterLogin();
    static void GameCenterShowLeaderBoard();
    static void GameCenterShowAchievement();
    static void GameCenterSubmitScore(int64_t score, std::string_view category);
    static void GameCenterSubmitAchievement(float percent, std::string_view achievement);

    // The device

    static const std::string& GetDeviceType();
    static std::string GetDeviceTypeName();
    static std::string GetDeviceUID();
    static std::string GetDeviceOSFullname();
    static std::string GetLocaleCountryCode();
    static bool IsNetworkAvailable();
    static bool IsWifiNetworkAvailable();
    static void RegisterNotification();
    static void ClearAllLocalNotifications();
    static void PlayUIImpactFeedback(int type);

    // What only other platforms have. None of these reaches the host.

    static bool IsIPhone() { return false; }
    static bool IsIPad() { return false; }
    static bool IsIPhone5() { return false; }
    static bool IsIosLowPerformanceDevice() { return false; }
    static bool IsIosLowPerformanceDeviceIPad2() { return false; }
    static bool IsIosLowPerformanceDeviceIPad2Mini1() { return false; }
    static bool IsIosRetina() { return false; }
    static bool HasIDFA() { return false; }
    static bool IsAuditPackage() { return false; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static float GetDeviceOSVersion() { return 0; }
    static GDPRConsentStatus GetGDPRAdsConsent() { return GDPRConsentStatus::HAS_USER_CONSENT; }
    static void ShowMoreGame() {}
    static void HideMoreGame() {}
    static void ShowPromoteInter() {}

    // Tools that need no host, besides those of `ZQEngineHelper` (qv_utils_tools.cpp)

    /// The object's place on the main camera's screen, at depth 0. The camera is not used.
    static Vec3 QueryPositionInScreen(const Node& go, const Camera* camera = nullptr);
    static float QueryDistanceInScreen(const Node& start, const Node& end);
    /// The same as `ZQEngineHelper`'s, into a list of the bridge's own.
    static const Names& QueryAllFilePaths(const Path& rootDir, bool needMeta, const Names& excludeDir = {});
    /// The bytes free where the player's data lies.
    static uintmax_t CheckAvailableSpace();
    /// One of the texts that "|||" parts, each as likely.
    static std::string getRandomString(std::string_view str);
    /// A reminder for the next day, three at noon and three at six in the evening on the days after.
    static void AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                            std::string_view day468Msg);
    static void AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                                     std::string_view soundFileName);

    // Pictures (qv_utils_capture.cpp). Captures take the whole screen.

    using AppendWatermarkInfo = ZQCaptureHelper::AppendWatermarkInfo;
    using EventAppendWatermarkOver = ZQCaptureHelper::EventAppendWatermarkOver;

    /// With the main camera; none, logged, when there is none.
    static std::shared_ptr<Texture> CaptureScreen(bool isTransparent = false, int cullingMask = -1);
    /// Shows the layers of `cullingMask`, all of them for -1.
    static std::shared_ptr<Texture> CaptureScreen(Camera& camera, bool isTransparent = false, int cullingMask = -1);
    /// In pixels from the bottom-left of the last camera picture.
    static std::shared_ptr<Texture> ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent = false);
    /// Waits for the file for 3 s at most.
    static std::shared_ptr<Texture> CaptureScreenFromFile(const std::string& fullPath);
    static std::shared_ptr<Texture> GetLastScreenshotTexture2D();
    static void ReleaseLastScreenshot();
    /// A capture that came from a file is copied as it is.
    static bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent = false);
    static std::optional<std::string> SaveLastScreenshot(bool isTransparent = false);
    static std::string SaveTextureToTemporaryFolderPath(const Texture& texture);
    static std::string SaveTextureToDisk(const Texture& texture, const std::string& fileNameFullPath);
    static std::string SaveGifToTemporaryFolderPath(const std::string& path);
    static std::string SaveGifToDisk(const std::string& path, const std::string& fileNameFullPath);

    // Into the device's album, which the host names: each answers the new file, or none.

    static std::optional<Path> SaveTextureToSystemAlbum(const Texture& texture, std::string_view folderName);
    static std::optional<Path> SaveLastScreenshotToSystemAlbum(std::string_view folderName);
    static std::optional<Path> SaveGifToSystemAlbum(const std::string& path);

    /// Shows the template over the main camera, at `cameraDepth`, for `waitTime` seconds, and then captures it over
    /// the last capture. Needs a capture, and replaces any request still waiting.
    static void AppendWatermarkTemplate(Node& watermarkTemplate, EventAppendWatermarkOver callback, float waitTime,
                                        float cameraDepth);
    /// For whoever asks for watermarks, once a frame after the frame's steps.
    static void LateUpdateAppendWatermark();
    /// The first child of the template with an image; null when there is none.
    static Node* GetWatermarkTemplateTexture(Node* watermarkTemplate);
    /// The component of the template's descendant "Texture"; null, logged, when there is none.
    template <class T>
    static T* GetWatermarkTemplateTexture(Node* watermarkTemplate);

    /// The version of this bridge, as the host is told it.
    static constexpr int BRIDGE_VERSION = 2;

private:
    static inline PerRun<OnActionCallbackDelegate> last_callback_delegate;
    static inline PerRun<ScreenCapture> capture;
    static inline PerRun<AppendWatermarkInfo> s_watermarkInfo;
    static inline Names s_filePaths;
};

template <class T>
T* QVUtils::GetWatermarkTemplateTexture(Node* watermarkTemplate) {
    Node* texture =
        watermarkTemplate ? YUVEX::EngineHelper::FindObjectByNameInAllChildren(watermarkTemplate, "Texture") : nullptr;
    T* found = texture ? texture->Get<T>() : nullptr;
    if (!found) logs::Error("Error Watermark Template!");
    return found;
}
