/*
 * Turns the shared bridge calls into host messages: a typed request becomes an action number and
 * one packed text, and one of the three CallAction methods, which the platform's class supplies,
 * carries it over. Answers come back as optional text, which AskText and AskYesNo reduce to a
 * plain text or a bool. Some answers need no message, such as the network test, the screen's shape
 * and the app version. Rewarded videos share two pieces of state, the last key asked for and the
 * map of unlocked keys.
 */
#include "shell/native/zq_native.h"

#include "engine/core/app.h"
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "engine/net/http.h"
#include "engine/platform/desktop.h"
#include "engine/platform/screen.h"
#include "foundation/files/file_helper.h"
#include "shell/capture/album.h"
#include "shell/capture/zq_capture_helper.h"
#include "shell/native/native_params.h"
#include "shell/native/qv_utils.h"
#include "shell/native/reminders.h"
#include "shell/native/zq_engine_helper.h"
#include "shell/native/zq_native_android.h"
#include "shell/native/zq_native_h5.h"
#include "shell/native/zq_native_ios.h"

namespace ZQNative::Core {
namespace {

/// Narrower than this, a screen has room for a notch.
constexpr float WIDEST_NOTCH_RATIO = 0.5625f;
/// Real seconds between two interstitials.
constexpr float INTERSTITIAL_WAIT = 1;

std::unique_ptr<INative> MakeForThisBuild() {
#if defined(__ANDROID__)
    return std::make_unique<ZQNative_Android>();
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE)
    return std::make_unique<ZQNative_IOS>();
#elif defined(__EMSCRIPTEN__)
    return std::make_unique<ZQNative_H5>();
#else
    return std::make_unique<ZQNative_Android>();
#endif
}

// Both functions hold the bridge by reference, so the Album must not outlive it; the two callers
// use it up within one statement. The calls are virtual and therefore reach the platform's own
// transport.
Album OwnAlbum(INative& bridge) {
    return {[&](int action, std::string_view param) { return bridge.CallAction_Retstr(action, param); },
            [&](int action, std::string_view param) { bridge.CallAction_Void(action, param); }};
}

}  // namespace

INative& ZQNative::Instance() {
    // A function-local static is built once, even when several threads make the first call
    // together, and the const pointer is never replaced, so callers may keep the reference for the
    // run.
    static const std::unique_ptr<INative> native = MakeForThisBuild();
    return *native;
}

// A missing answer and an empty one look the same afterwards. Code that must tell them apart has
// to call CallAction_Retstr itself, as AskDeviceUID does.
std::string ZQNative::AskText(int action, std::string_view param) {
    return CallAction_Retstr(action, param).value_or("");
}

bool ZQNative::AskYesNo(int action, std::string_view param) {
    // An optional without a value equals no text, so a host that gives no answer counts as a no.
    return CallAction_Retstr(action, param) == ACTION_RESULT_YES;
}

void ZQNative::AskHostMessageBox(std::string_view titleAndMessage) {
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_DIALOG_OK, -1, titleAndMessage, nullptr);
}

void ZQNative::AskHostQuestion(std::string_view titleAndMessage, int callbackTag, OnActionCallbackDelegate callback) {
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_DIALOG_YESNO, callbackTag, titleAndMessage, std::move(callback));
}

// The second id is asked for only when the first request has an answer and that answer matches the
// comparison. With no answer at all the comparison is false, and value_or supplies the result
// without another request.
std::string ZQNative::AskDeviceUID() {
    const std::optional<std::string> id = CallAction_Retstr(ACTION_RETSTR_GET_IDFA_ORIGINAL);
    return id == "" ? AskText(ACTION_RETSTR_GET_IDFV_ORIGINAL) : id.value_or("");
}

void ZQNative::LogCallbackRequest(int actiontype, std::string_view param) {
    logs::Info("CallAction_Void_Callback: {}, param:{}", actiontype, param);
}

bool ZQNative::InterstitialIsDue() {
    // Asking has an effect: a true answer starts the next wait under this key. Ask once for each
    // showing and keep the result, as a second call right after it gives false.
    return ZQEngineHelper::CanClick("ShowInterstitial", INTERSTITIAL_WAIT);
}

// Start-up

void ZQNative::Start(std::string_view /*first*/, std::string_view /*second*/, bool /*flag*/) {
    s_started = true;
    QVUtils::RotateFirstRunFlags();
}

bool ZQNative::IsFirstRunAfterInstall() {
    return QVUtils::IsFirstRunAfterInstall();
}

// Links, mail and sharing

void ZQNative::OpenURL(std::string_view url, bool /*openInApp*/) {
    // Failure shows only in the log, as the caller gets no result. The link is opened without its
    // surrounding blanks, but logged as it was given.
    if (!desktop::OpenLink(std::string(text::Trim(url)))) logs::Warning("Cannot open {}", url);
}

void ZQNative::SendEMail(std::string_view to, std::string_view subject, std::string_view content,
                         std::string_view attachment) {
    // The packed form is virtual too, so a platform that overrides it changes both ways of sending
    // mail.
    SendEMail(native_params::Mail(to, subject, content, attachment));
}

void ZQNative::SendEMail(std::string_view allInOne) {
    CallAction_Void(ACTION_VOID_SENDMAIL, allInOne);
}

void ZQNative::FacebookUploadPhoto(std::string_view photoFileName, std::string_view description,
                                   std::string_view facebookId) {
    SharePhoto(photoFileName, description, facebookId);
}

void ZQNative::SharePhoto(std::string_view photoFileName, std::string_view description, std::string_view facebookId) {
    CallAction_Void(ACTION_VOID_UPLOAD_PHOTO_FACEBOOK, native_params::Photo(photoFileName, description, facebookId));
}

void ZQNative::RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view /*url*/,
                              std::string_view /*hashTag*/) {
    // The address and the hash tag are dropped here: the photo request has fields for the file,
    // the description and the Facebook id alone.
    SharePhoto(photoFileName, description, "");
}

std::string ZQNative::GetThisAppVerName() {
    return std::string(app::Version());
}

// Dialogs

void ZQNative::ShowMessageBox(std::string_view /*titleAndMessage*/) {}

void ZQNative::ShowMessageBox(std::string_view title, std::string_view message) {
    // Packs both texts and calls the one-text form, which does nothing in this class. A platform
    // that overrides that form, as ZQNative_Android does, gets this one working as well; the same
    // holds for the yes-no pair below.
    ShowMessageBox(native_params::Pair(title, message));
}

void ZQNative::ShowMessageBoxYesNo(std::string_view /*titleAndMessage*/, int /*callbackTag*/,
                                   OnActionCallbackDelegate /*callback*/) {}

void ZQNative::ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                                   OnActionCallbackDelegate callback) {
    ShowMessageBoxYesNo(native_params::Pair(title, message), callbackTag, std::move(callback));
}

// Album

std::optional<Path> ZQNative::SaveTextureToSystemAlbum(const Texture& texture, std::string_view folderName) {
    return OwnAlbum(*this).SaveTexture(texture, folderName);
}

std::optional<Path> ZQNative::SaveLastScreenshotToSystemAlbum(std::string_view folderName) {
    return OwnAlbum(*this).Save(folderName, ".png",
                                [](const Path& file) { return ZQCaptureHelper::SaveLastScreenshot(file.string()); });
}

// Banners and feed lists

void ZQNative::StartBanner() {
    CallAction_Void(ACTION_VOID_START_BANNER);
}

void ZQNative::ShowBanner() {
    CallAction_Void(ACTION_VOID_SHOW_BANNER);
}

void ZQNative::HideBanner() {
    CallAction_Void(ACTION_VOID_HIDE_BANNER);
}

bool ZQNative::IsBannerVisible() {
    return AskYesNo(ACTION_RETSTR_BANNER_VISIBLE);
}

bool ZQNative::IsBannerReallyVisible() {
    return AskYesNo(ACTION_RETSTR_BANNER_REALLY_VISIBLE);
}

Vec2 ZQNative::GetBannerRealSize(char adSize) {
    switch (adSize) {
        case ADSIZE_BANNER: return {320, 50};
        case ADSIZE_IAB_MRECT: return {300, 250};
        case ADSIZE_IAB_BANNER: return {468, 60};
        case ADSIZE_IAB_LEADERBOARD: return {728, 90};
        default: return Vec2(0);
    }
}

void ZQNative::ShowInterstitial() {
    // Sent without asking InterstitialIsDue, so two quick calls make two requests here.
    CallAction_Void(ACTION_VOID_INTERSTITIAL);
}

void ZQNative::ShowFeedList(float x, float y, float width, float height) {
    CallAction_Void(ACTION_VOID_SHOW_FEEDLIST, native_params::FeedList(x, y, width, height));
}

void ZQNative::HideFeedList() {
    CallAction_Void(ACTION_VOID_HIDE_FEEDLIST);
}

void ZQNative::StartFeedList() {
    CallAction_Void(ACTION_VOID_START_FEEDLIST);
}

// Rating

void ZQNative::CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                    bool bnewVersionRateAgain) {
    CallRating(false, title, msg, rateUrl, bnewVersionRateAgain);
}

void ZQNative::PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                               bool bnewVersionRateAgain) {
    CallRating(true, title, msg, rateUrl, bnewVersionRateAgain);
}

void ZQNative::FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) {
    // Uses the same action as CheckRatingOnStartup with the version flag off, so the host receives
    // the same kind of message from both.
    CallRating(false, title, msg, rateUrl, false);
}

void ZQNative::SetRateClickCallbackEnabled(bool enabled) {
    CallAction_Void(ACTION_VOID_RATE_SET_CLICK_CALLBACK, native_params::Flag(enabled));
}

void ZQNative::RateDoRating(std::string_view rateUrl) {
    CallAction_Void(ACTION_VOID_RATE_DO_RATING, native_params::RateDoRating(rateUrl));
}

void ZQNative::CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                          bool bnewVersionRateAgain) {
    CallAction_Void(prompt ? ACTION_VOID_RATE_PROMPT : ACTION_VOID_RATE_CHECK_ONSTARTUP,
                    native_params::Rating(title, msg, rateUrl, bnewVersionRateAgain));
}

// Camera and device

void ZQNative::ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                            bool bgTouchAble, bool bgFullscreen, OnActionCallbackDelegate callback, bool cameraFrame,
                            std::string_view otherParams) {
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_ARCAMERA, callbackTag,
                             native_params::ArCamera(topFileName, topTouchAble, topFullscreen, bgTouchAble,
                                                     bgFullscreen, cameraFrame, otherParams),
                             std::move(callback));
}

std::string ZQNative::GetDeviceType() {
    return AskText(ACTION_RETSTR_GET_DEVICE_TYPE);
}

bool ZQNative::IsAndroidNotchSupport() {
    // The casts keep the fraction that a whole-number division would lose. 1080 by 2400 gives 0.45
    // and true, while 1080 by 1920 gives exactly 0.5625 and, as the test is strict, false. Width
    // is taken as the short side: 2400 by 1080 gives about 2.2 and false.
    return static_cast<float>(screen::Width()) / static_cast<float>(screen::Height()) < WIDEST_NOTCH_RATIO;
}

std::string ZQNative::GetPackageName() {
    return AskText(ACTION_RETSTR_GET_ANDROID_PACKAGENAME);
}

std::string ZQNative::GetDeviceTypeName() {
    return AskText(ACTION_RETSTR_GET_DEVICE_TYPE_NAME);
}

std::string ZQNative::GetDeviceOSFullname() {
    return AskText(ACTION_RETSTR_GET_DEVICE_OS_FULLNAME);
}

// Notifications

void ZQNative::RegisterNotification() {
    // Goes out through QVUtils instead of this bridge's own CallAction_Void, as SetMaxUserID does.
    QVUtils::CallAction_Void(ACTION_VOID_REGISTER_NOFITIFCATION);
}

void ZQNative::ClearAllLocalNotifications() {
    CallAction_Void(ACTION_VOID_LOCAL_NOTIFI_CLEARALL);
}

void ZQNative::AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                           std::string_view day468Msg) {
    // The clock is read once, so the whole set is worked out from one moment. The clear flag stays
    // false for each reminder, so that adding one does not ask the host to drop those added before
    // it.
    for (const Reminder& reminder : CommonReminders(wallclock::Now(), morrowMsg, day357Msg, day468Msg)) {
        AddLocalNotification(reminder.text, reminder.delaySeconds, false, REMINDER_SOUND);
    }
}

void ZQNative::AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                                    std::string_view soundFileName) {
    CallAction_Void(ACTION_VOID_LOCAL_NOTIFI_ADD,
                    LocalNotificationParam(notifiText, waitSecond, clearAllNotifi, soundFileName));
}

// Scores and rewarded videos

void ZQNative::GameCenterLogin() {
    CallAction_Void(ACTION_VOID_GAMECENTER_LOGIN);
}

void ZQNative::GameCenterShowLeaderBoard() {
    CallAction_Void(ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD);
}

void ZQNative::GameCenterShowAchievement() {
    CallAction_Void(ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT);
}

void ZQNative::GameCenterSubmitScore(int64_t score, std::string_view category) {
    CallAction_Void(ACTION_VOID_GAMECENTER_SUBMIT_SCORE, native_params::Score(score, category));
}

void ZQNative::GameCenterSubmitAchievement(float percent, std::string_view achievement) {
    CallAction_Void(ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT, native_params::Achievement(percent, achievement));
}

bool ZQNative::IsGetFreeUnlocked(const std::string& getFreeLockKey) {
    // Looks the key up with find, since operator[] would add an entry for each key merely asked
    // about. An unknown key and one stored as false both count as locked.
    const auto entry = s_getFreeUnlockedMap.find(getFreeLockKey);
    return entry != s_getFreeUnlockedMap.end() && entry->second;
}

void ZQNative::SetGetFreeUnlocked(const std::string& getFreeLockKey, bool value) {
    s_getFreeUnlockedMap[getFreeLockKey] = value;
}

void ZQNative::ClearGetFreeUnlocked() {
    s_getFreeUnlockedMap.clear();
}

bool ZQNative::IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved, std::string_view getFreeLockKey) {
    // When the first flag is set, the result is false and the host is not asked at all. Otherwise
    // only the answer "1" counts as ready, and a missing answer does not.
    return !removeGetFreeByAdsRemoved && CallAction_Retstr(ACTION_RETSTR_REWARDEDVIDEO_IS_READY, getFreeLockKey) == "1";
}

void ZQNative::PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked) {
    StartRewardVideo(getFreeLockKey, removeThisGetFreeUnlocked, true);
}

// Key and lock are set before the host hears of the video, because the video events report the
// stored key and the host could answer during the call. Locking afterwards could undo an unlock
// just granted. For the key "hint" with the flag set, the last key becomes "hint" and
// IsGetFreeUnlocked("hint") is false until it is set again. Without tellsHost only this
// bookkeeping happens.
void ZQNative::StartRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked, bool tellsHost) {
    s_lastWatchGetFreeLockKey = getFreeLockKey;
    if (removeThisGetFreeUnlocked) SetGetFreeUnlocked(getFreeLockKey, false);
    if (tellsHost) CallAction_Void(ACTION_VOID_REWARDEDVIDEO_PLAY, getFreeLockKey);
}

// Dialog pages and network

void ZQNative::ShowAwardDialog(std::string_view thisAppId, std::string_view url) {
    CallAction_Void(ACTION_VOID_AWARD_SHOW_DIALOG, native_params::Pair(thisAppId, url));
}

void ZQNative::ShowForParentDialog(std::string_view thisAppId, std::string_view url) {
    CallAction_Void(ACTION_VOID_FORPARENTS_SHOW_DIALOG, native_params::Pair(thisAppId, url));
}

bool ZQNative::IsNetworkAvailable() {
    return http::IsReachable();
}

bool ZQNative::IsWifiNetworkAvailable() {
    // The same test as IsNetworkAvailable, so in this class the two answers do not tell one kind
    // of connection from another.
    return http::IsReachable();
}

void ZQNative::UmengEvent(std::string_view eventId, const std::vector<std::string>& values) {
    CallAction_Void(ACTION_VOID_UMENG, native_params::Umeng(eventId, values));
}

// What some stores add

void ZQNative::OpenHuaWeiGiftCode() {
    CallAction_Void(ACTION_VOID_GIFT_CODE_SHOW_DIALOG);
}

void ZQNative::ShowHuaweiSignInButton() {
    CallAction_Void(ACTION_VOID_SHOW_HUAWEI_SIGNIN_BUTTON);
}

void ZQNative::HideHuaweiSignInButton() {
    CallAction_Void(ACTION_VOID_HIDE_HUAWEI_SIGNIN_BUTTON);
}

bool ZQNative::IsOfferwallReady() {
    // Compared with "1" directly, not through AskYesNo and its ACTION_RESULT_YES; keep the two
    // forms apart unless the host's answers are known to agree.
    return CallAction_Retstr(ACTION_RETSTR_IS_OFFERWALL_READY) == "1";
}

void ZQNative::ShowOfferwall() {
    CallAction_Void(ACTION_VOID_SHOW_OFFERWALL);
}

void ZQNative::CheckOfferwallRewardOnStartup() {
    CallAction_Void(ACTION_VOID_CHECK_OFFERWALL_REWARD);
}

std::string ZQNative::GetLocaleCountryCode() {
    return AskText(ACTION_RETSTR_LOCALE_COUNTRY_CODE);
}

void ZQNative::SetMaxUserID(std::string_view userID) {
    QVUtils::CallAction_Void(ACTION_VOID_SET_MAX_USERID, userID);
}

std::string ZQNative::GetCachesFolderPath(std::string_view folder) {
    // Both names lead to the same folder, so files of one name stored through either will meet.
    return GetWritableFolderPath(folder);
}

std::string ZQNative::GetWritableFolderPath(std::string_view folder) {
    return FileHelper::GetWritableFolderPath(folder);
}

// Compares the screen's ratio, taken both ways round, with the table, so a turned device is found
// too. 1536 by 2048 gives 0.75 and "iPad"; 2048 by 1536 gives the same through r2. 1080 by 1920
// gives 0.5625, which equals no entry, and so "unknown".
std::string DeviceTypeOfScreen() {
    struct Shape {
        float ratio;
        const char* type;
    };
    // Short side over long side, as single-precision values compare exactly.
    static constexpr Shape SHAPES[] = {{0.6666667f, "iPhone"},   {0.5633803f, "iPhone5"},  {0.75f, "iPad"},
                                       {0.69849247f, "iPadPro"}, {0.46182266f, "iPhoneX"}, {0.46205357f, "iPhoneXR"}};
    // The division must stay in float like the table: 2.0 / 3 in double does not equal 0.6666667f.
    const float width = static_cast<float>(screen::Width());
    const float height = static_cast<float>(screen::Height());
    const float r1 = width / height;
    const float r2 = height / width;
    // A loose tolerance could mix up the last two entries, which lie only about 0.0002 apart.
    for (const Shape& shape : SHAPES) {
        if (r1 == shape.ratio || r2 == shape.ratio) return shape.type;
    }
    return "unknown";
}

}  // namespace ZQNative::Core
