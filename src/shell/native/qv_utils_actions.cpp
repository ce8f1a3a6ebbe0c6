/*
 * Gives the game named calls for what the host can do, from opening links to reading device data.
 * A call packs its arguments into one text, often with `native_params`, and hands it to the
 * transport functions of the same class together with an action number. One-way requests end in
 * `CallAction_Void`, message boxes and the AR camera also set the delegate for later messages, and
 * questions go through `CallAction_Retstr`. The channel name, the store name and the device type
 * are kept once answered; the other questions reach the host on each call. Only the start of the
 * promotion client bypasses this route.
 */
#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/scene/per_run.h"
#include "promotion/promote_manager.h"
#include "shell/native/native_params.h"
#include "shell/native/qv_utils.h"

namespace {

// Lives as long as the program, so the functions that return a reference have something valid to
// refer to while there is no answer.
const std::string NO_ANSWER;

std::string AskText(int action) {
    // Callers of this helper cannot tell a missing answer from an empty one.
    return QVUtils::CallAction_Retstr(action).value_or("");
}

bool AskYesNo(int action, std::string_view param = "") {
    // An empty optional never equals a text, so no answer counts as no.
    return QVUtils::CallAction_Retstr(action, param) == QVUtils::ACTION_RESULT_YES;
}

/// Asks only until the host has answered.
const std::string& AskOnce(int action, std::optional<std::string>& answer) {
    // An empty text is an answer too and ends the asking; only a missing one is asked for again at
    // the next call.
    if (!answer) answer = QVUtils::CallAction_Retstr(action);
    return answer ? *answer : NO_ANSWER;
}

}  // namespace

// Links, mail and dialogs

void QVUtils::OpenURL(std::string_view url, bool openInApp) {
    CallAction_Void(ACTION_VOID_OPENURL, native_params::Url(url, openInApp));
}

void QVUtils::SendEMail(std::string_view to, std::string_view subject, std::string_view content,
                        std::string_view attachment) {
    // The joined text is a temporary that lives until this call returns, which is long enough for
    // the view that the one-text overload takes.
    SendEMail(native_params::Mail(to, subject, content, attachment));
}

void QVUtils::SendEMail(std::string_view allInOne) {
    CallAction_Void(ACTION_VOID_SENDMAIL, allInOne);
}

void QVUtils::ShowMessageBox(std::string_view titleAndMessage) {
    // Passing no delegate still replaces the one set by an earlier request, so a yes-or-no box or
    // AR camera that is still open loses its callback when this box is shown.
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_DIALOG_OK, -1, titleAndMessage, nullptr);
}

void QVUtils::ShowMessageBox(std::string_view title, std::string_view message) {
    ShowMessageBox(native_params::Pair(title, message));
}

void QVUtils::ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag,
                                  OnActionCallbackDelegate callback) {
    // There is one delegate for all requests, not one for each tag. The tag is handed back to the
    // delegate, so a callback shared by several boxes can tell them apart.
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_DIALOG_YESNO, callbackTag, titleAndMessage, std::move(callback));
}

void QVUtils::ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                                  OnActionCallbackDelegate callback) {
    ShowMessageBoxYesNo(native_params::Pair(title, message), callbackTag, std::move(callback));
}

void QVUtils::ShowAwardDialog(std::string_view thisAppId, std::string_view url) {
    CallAction_Void(ACTION_VOID_AWARD_SHOW_DIALOG, native_params::Pair(thisAppId, url));
}

void QVUtils::ShowForParentDialog(std::string_view thisAppId, std::string_view url) {
    CallAction_Void(ACTION_VOID_FORPARENTS_SHOW_DIALOG, native_params::Pair(thisAppId, url));
}

// Rating

void QVUtils::CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                         bool bnewVersionRateAgain) {
    // Both actions take the same text; `prompt` changes the action number alone.
    CallAction_Void(prompt ? ACTION_VOID_RATE_PROMPT : ACTION_VOID_RATE_CHECK_ONSTARTUP,
                    native_params::Rating(title, msg, rateUrl, bnewVersionRateAgain));
}

void QVUtils::CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                   bool bnewVersionRateAgain) {
    CallRating(false, title, msg, rateUrl, bnewVersionRateAgain);
}

void QVUtils::PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                              bool bnewVersionRateAgain) {
    CallRating(true, title, msg, rateUrl, bnewVersionRateAgain);
}

void QVUtils::FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) {
    // Sends the same action as `CheckRatingOnStartup`, with `bnewVersionRateAgain` fixed to false.
    CallRating(false, title, msg, rateUrl, false);
}

void QVUtils::SetRateClickCallbackEnabled(bool enabled) {
    CallAction_Void(ACTION_VOID_RATE_SET_CLICK_CALLBACK, native_params::Flag(enabled));
}

void QVUtils::RateDoRating(std::string_view rateUrl) {
    CallAction_Void(ACTION_VOID_RATE_DO_RATING, native_params::RateDoRating(rateUrl));
}

// More games

bool QVUtils::IsMoreGameEnabled() {
    // The test is for "0", the reverse of the other yes-or-no questions here: a missing answer
    // differs from "0" and so counts as enabled.
    return CallAction_Retstr(ACTION_RETSTR_GET_MOREGAME_ENABLED) != "0";
}

void QVUtils::ShowMoreGameDialog(std::string_view thisAppId, std::string_view defUrl) {
    // The host gets the two parts joined by a comma, not by the "|" of the other dialogs: "app"
    // and "page" become "app,page".
    CallAction_Void(ACTION_VOID_MOREGAME_SHOW_DIALOG, fmt::format("{},{}", thisAppId, defUrl));
}

void QVUtils::ShowMoreGameButton(int x, int y, int w, int h, std::string_view thisAppId, std::string_view defUrl,
                                 char textColor, bool clickCallback) {
    // The order of the fields differs from that of the parameters, as the colour comes before the
    // application's id. With 10, 20, 100, 50, 'W', "app" and "page" the text starts
    // "10,20,100,50,W,app,page," and ends with the flag. The colour is written as its character,
    // not as a number.
    CallAction_Void(ACTION_VOID_MOREGAME_SHOW_BUTTON,
                    fmt::format("{},{},{},{},{},{},{},{}", x, y, w, h, textColor, thisAppId, defUrl,
                                native_params::Flag(clickCallback)));
}

void QVUtils::HideMoreGameButton() {
    CallAction_Void(ACTION_VOID_MOREGAME_HIDE_BUTTON);
}

void QVUtils::UpdateMoreGameData(std::string_view thisAppId) {
    // The id is the third field, after an empty one and a 0: "app" is sent as ",0,app".
    CallAction_Void(ACTION_VOID_MOREGAME_UPDATE, fmt::format(",0,{}", thisAppId));
}

void QVUtils::RequestMoreGameData() {
    // Despite the action's name this goes out as a plain request, so the delegate of an earlier
    // request stays in place.
    CallAction_Void(ACTION_VOID_CALLBACK_MOREGAME_DATA_READY);
}

void QVUtils::SetMoreGameDialogClickCallbackEnabled(bool enabled) {
    CallAction_Void(ACTION_VOID_MOREGAME_DIALOG_SET_CLICK_CALLBACK, native_params::Flag(enabled));
}

void QVUtils::MoreGameDialogClickContinue() {
    CallAction_Void(ACTION_VOID_MOREGAME_DIALOG_CLICK_CONTINUE);
}

void QVUtils::ReportMoreGameShow(std::string_view param) {
    CallAction_Void(ACTION_VOID_MOREGAME_BUTTON_SHOW, param);
}

void QVUtils::ReportMoreGameClick(std::string_view param) {
    CallAction_Void(ACTION_VOID_MOREGAME_BUTTON_CLICK, param);
}

void QVUtils::NavigateToMiniGame(std::string_view packageId) {
    CallAction_Void(ACTION_VOID_TO_MINIGAME, packageId);
}

void QVUtils::InitPromote() {
    // Without a client this does nothing, and the caller is not told.
    if (MoreGame::PromoteManager* client = MoreGame::PromoteManager::Instance()) client->DoInit();
}

// Banners, offer walls, feed lists and native ads

void QVUtils::HideAds() {
    CallAction_Void(ACTION_VOID_HIDE_ADS);
}

bool QVUtils::IsAdsVisible() {
    return AskYesNo(ACTION_RETSTR_ADS_VISIBLE);
}

bool QVUtils::IsAdsReallyVisible() {
    return AskYesNo(ACTION_RETSTR_ADS_REALLY_VISIBLE);
}

Vec2 QVUtils::GetAdsRealSize(char adSize) {
    // The size is sent as a text of one character, so 'A' goes out as "A"; `std::to_string` would
    // send the character's code instead. A missing answer is parsed as an empty text.
    return ParsePositionString(CallAction_Retstr(ACTION_RETSTR_GET_ADS_REAL_SIZE, std::string(1, adSize)).value_or(""));
}

void QVUtils::ShowOfferwall() {
    CallAction_Void(ACTION_VOID_SHOW_OFFERWALL);
}

bool QVUtils::IsOfferwallReady() {
    // This question is answered with "1", so `AskYesNo`, which looks for `ACTION_RESULT_YES`, does
    // not fit here.
    return CallAction_Retstr(ACTION_RETSTR_IS_OFFERWALL_READY) == "1";
}

void QVUtils::CheckOfferwallRewardOnStartup() {
    CallAction_Void(ACTION_VOID_CHECK_OFFERWALL_REWARD);
}

void QVUtils::ShowFeedList(float x, float y, float width, float height) {
    CallAction_Void(ACTION_VOID_SHOW_FEEDLIST, native_params::FeedList(x, y, width, height));
}

void QVUtils::HideFeedList() {
    CallAction_Void(ACTION_VOID_HIDE_FEEDLIST);
}

void QVUtils::TryGetNativeAdInfo() {
    // Returns nothing and sets no delegate; `GetNativeAdInfo` is the separate question that reads
    // the host's text.
    CallAction_Void(ACTION_VOID_CALLBACK_GET_NATIVE_AD_INFO);
}

std::string QVUtils::GetNativeAdInfo() {
    return AskText(ACTION_RETSTR_GET_NATIVE_AD_INFO);
}

void QVUtils::ReportNativeAdShow(std::string_view nativeAdId) {
    CallAction_Void(ACTION_VOID_REPORT_NATIVE_AD_SHOW, nativeAdId);
}

void QVUtils::ReportNativeAdClick(std::string_view nativeAdId) {
    CallAction_Void(ACTION_VOID_REPORT_NATIVE_AD_CLICK, nativeAdId);
}

void QVUtils::setMaxUserID(std::string_view userID) {
    CallAction_Void(ACTION_VOID_SET_MAX_USERID, userID);
}

void QVUtils::setGDPRAdsConsent(bool consent) {
    CallAction_Void(ACTION_VOID_GDPR_AD_STATUS, native_params::Flag(consent));
}

// Sharing and the camera

void QVUtils::FacebookUploadPhoto(std::string_view photoFileName, std::string_view description,
                                  std::string_view facebookId) {
    SharePhoto(photoFileName, description, facebookId);
}

void QVUtils::SharePhoto(std::string_view photoFileName, std::string_view description, std::string_view facebookId) {
    CallAction_Void(ACTION_VOID_UPLOAD_PHOTO_FACEBOOK, native_params::Photo(photoFileName, description, facebookId));
}

void QVUtils::RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view /*url*/,
                             std::string_view /*hashTag*/) {
    // The address and the hash tag do not reach the host. The request is the same as that of
    // `SharePhoto` with an empty id.
    SharePhoto(photoFileName, description, "");
}

void QVUtils::ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                           bool bgTouchAble, bool bgFullscreen, OnActionCallbackDelegate callback, bool cameraFrame,
                           std::string_view otherParams) {
    // The tag and the callback are not part of this text: the tag travels beside it, and the
    // callback stays on this side. `cameraFrame` comes after the callback in the parameter list
    // but directly follows the other flags here.
    const std::string param = native_params::ArCamera(topFileName, topTouchAble, topFullscreen, bgTouchAble,
                                                      bgFullscreen, cameraFrame, otherParams);
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_ARCAMERA, callbackTag, param, std::move(callback));
}

bool QVUtils::CheckPermission(std::string_view permission) {
    return AskYesNo(ACTION_RETSTR_HAS_PERMISSION, permission);
}

void QVUtils::RequestCameraPermission() {
    // The name is the one Android gives this permission, and `CheckPermission` needs the same full
    // form to ask about it.
    CallAction_Void(ACTION_VOID_REQUEST_PERMISSION, "android.permission.CAMERA");
}

// The application and its store

const std::string& QVUtils::GetChannelName() {
    static PerRun<std::optional<std::string>> name;
    // Called for its effect on `name`; the returned text is not used, because an empty answer
    // still has to be replaced.
    AskOnce(ACTION_RETSTR_GET_YUVEX_CHANNEL_NAME, name);
    // The replacement is stored, so later calls return "unknown" without asking. A missing answer
    // is not equal to "", stays unset and is asked for again next time.
    if (*name == "") name = "unknown";
    return *name ? **name : NO_ANSWER;
}

const std::string& QVUtils::GetPlatformStoreName() {
    static PerRun<std::optional<std::string>> name;
    // Unlike the channel name, an empty answer is kept and returned as it is.
    return AskOnce(ACTION_RETSTR_GET_PLATFORM_STORE_NAME, name);
}

std::string QVUtils::GetThisAppVerName() {
    return AskText(ACTION_RETSTR_GET_THISAPP_VERSION_NAME);
}

std::string QVUtils::GetAppBundleID() {
    return AskText(ACTION_RETSTR_GET_ANDROID_PACKAGENAME);
}

QVUtils::ReviewStatus QVUtils::IsInReviewStatus() {
    // No answer is read as "0", which is `NotInReview`. In the same way "-1" gives `Uninitialized`
    // and "1" gives `InReview`, so the enum's values must stay equal to the host's numbers.
    const std::string answer = CallAction_Retstr(ACTION_RETSTR_REVIEW_STATUS).value_or("0");
    const std::optional<int> status = text::ToInt(answer);
    // The answer is put into the error, so that the log of a failure shows what the host sent.
    if (!status) throw DataError("The host's review status is not a number: " + answer);
    return static_cast<ReviewStatus>(*status);
}

void QVUtils::UmengEvent(std::string_view eventId, const std::vector<std::string>& values) {
    CallAction_Void(ACTION_VOID_UMENG, native_params::Umeng(eventId, values));
}

void QVUtils::OpenHuaWeiGiftCode() {
    CallAction_Void(ACTION_VOID_GIFT_CODE_SHOW_DIALOG);
}

void QVUtils::ShowHuaweiSignInButton() {
    CallAction_Void(ACTION_VOID_SHOW_HUAWEI_SIGNIN_BUTTON);
}

void QVUtils::HideHuaweiSignInButton() {
    CallAction_Void(ACTION_VOID_HIDE_HUAWEI_SIGNIN_BUTTON);
}

void QVUtils::GameCenterLogin() {
    CallAction_Void(ACTION_VOID_GAMECENTER_LOGIN);
}

void QVUtils::GameCenterShowLeaderBoard() {
    CallAction_Void(ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD);
}

void QVUtils::GameCenterShowAchievement() {
    CallAction_Void(ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT);
}

void QVUtils::GameCenterSubmitScore(int64_t score, std::string_view category) {
    CallAction_Void(ACTION_VOID_GAMECENTER_SUBMIT_SCORE, native_params::Score(score, category));
}

void QVUtils::GameCenterSubmitAchievement(float percent, std::string_view achievement) {
    CallAction_Void(ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT, native_params::Achievement(percent, achievement));
}

// The device

const std::string& QVUtils::GetDeviceType() {
    static PerRun<std::optional<std::string>> type;
    // The reference leads into the kept answer, or to the shared empty text while the host has
    // given none.
    return AskOnce(ACTION_RETSTR_GET_DEVICE_TYPE, type);
}

std::string QVUtils::GetDeviceTypeName() {
    return AskText(ACTION_RETSTR_GET_DEVICE_TYPE_NAME);
}

std::string QVUtils::GetDeviceUID() {
    const std::optional<std::string> id = CallAction_Retstr(ACTION_RETSTR_GET_IDFA_ORIGINAL);
    // Only an empty first answer leads to the second question. If the host gives no answer at all,
    // the result is empty and the second identifier is not asked for.
    return id == "" ? AskText(ACTION_RETSTR_GET_IDFV_ORIGINAL) : id.value_or("");
}

std::string QVUtils::GetDeviceOSFullname() {
    return AskText(ACTION_RETSTR_GET_DEVICE_OS_FULLNAME);
}

std::string QVUtils::GetLocaleCountryCode() {
    return AskText(ACTION_RETSTR_LOCALE_COUNTRY_CODE);
}

bool QVUtils::IsNetworkAvailable() {
    // A host that does not answer makes the game act as if it were offline.
    return AskYesNo(ACTION_RETSTR_CHECK_NETWORK_AVAILABLE);
}

bool QVUtils::IsWifiNetworkAvailable() {
    return AskYesNo(ACTION_RETSTR_CHECK_WIFI_AVAILABLE);
}

void QVUtils::RegisterNotification() {
    CallAction_Void(ACTION_VOID_REGISTER_NOFITIFCATION);
}

void QVUtils::ClearAllLocalNotifications() {
    CallAction_Void(ACTION_VOID_LOCAL_NOTIFI_CLEARALL);
}

void QVUtils::PlayUIImpactFeedback(int type) {
    // The number is passed on as decimal text without a range check, so 2 becomes "2" and its
    // meaning is left to the host.
    CallAction_Void(ACTION_VOID_UI_IMPACT_FEEDBACK, std::to_string(type));
}
