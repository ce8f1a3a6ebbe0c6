/*
 * Keeps promotion data at hand: an endless routine, started by DoInit, asks the server for the
 * icon list and for interstitial offers and sends off the reports. Offers wait in the queue
 * mInterstitialData, and currentInterstitial moves the front one into the slot
 * mCurrentInterstitial. isInterstitialReady drives that rotation and accepts a video offer only
 * once its file is on disk. Several getters therefore change the queue and the slot as they read
 * them.
 */
#include "promotion/promote_manager.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/prefs.h"
#include "engine/core/rng.h"
#include "engine/core/wallclock.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "foundation/input/runtime_debug.h"
#include "promotion/g.h"
#include "promotion/promote_requests.h"
#include "shell/i18n.h"
#include "shell/native/qv_utils.h"

namespace MoreGame {

namespace {

constexpr const char* SESSION_KEY = "session_id";
constexpr const char* DEFAULT_ICON = "zqmoregame_button_default";
constexpr const char* DEFAULT_ICON_FOLDER = "moregame/defaulticons/";
constexpr int DEFAULT_ROUND_ANGLE = 30;
/// An offer is dropped once its video has failed this often.
constexpr int MAX_VIDEO_TRIES = 4;
/// A new offer is asked for while no more than this many wait.
constexpr size_t OFFERS_KEPT = 1;

using Position = RuntimeDebug::CommandPosEnum;
/// The middles of the edges in turn, apart from the corners of the log's own switch.
const std::vector<Position> LOG_SWITCH_TAPS = {Position::Top, Position::Bottom, Position::Left, Position::Right,
                                               Position::Top};

std::string RequestLanguage() {
    return PromoteManager::isChinese() ? "CN" : "EN";
}

std::string LastSegment(const std::string& url) {
    // "a/b/c.png" gives "c.png". With no slash, npos + 1 wraps to 0 and the whole string comes
    // back.
    return url.substr(url.find_last_of('/') + 1);
}

/// A built-in picture on a texture of its own, or none.
std::shared_ptr<Texture> PictureResource(const std::string& name) {
    const auto picture = assets::Load<Sprite>(name);
    return picture ? picture->CutOut() : nullptr;
}

void WriteLog(LogLevel level, std::string_view message) {
    if (PromoteManager::isPromoteLogEnabled) logs::Write(level, "PROMOTE: " + std::string(message));
}

}  // namespace

void PromoteManager::Describe(Type<PromoteManager>& type) {
    type.Watch("isInited", &PromoteManager::isInited)
        .Watch("isMoreGameEntryDataFetchFinished", &PromoteManager::isMoreGameEntryDataFetchFinished);
}

void PromoteManager::OnCreate() {
    SceneSingleton::OnCreate();
    mAudioSource = &Owner().GetOrAdd<AudioSource>();
}

void PromoteManager::DoInit() {
    // Keeps a second call from starting another polling loop beside the first; OnDestroy clears
    // the flag.
    if (isInited) return;
    StartRoutine(DoWork());
    isInited = true;
    RuntimeDebug::CreateRuntimeCommand("PromoteLogSwitcher", LOG_SWITCH_TAPS,
                                       [](bool enabled) { isPromoteLogEnabled = enabled; });
}

void PromoteManager::OnStart() {
    if (!mReportLogLoaded) InitReportLog();
}

void PromoteManager::OnPause(bool paused) {
    // A paused app may be ended by the system without OnDestroy, so the log is saved here too.
    if (paused) SaveReportLog();
}

void PromoteManager::OnDestroy() {
    SaveDict();
    SaveReportLog();
    // Cleared after saving; the other way round an empty log would be written.
    mReportLog->clear();
    isInited = false;
    SceneSingleton::OnDestroy();
}

Routine PromoteManager::DoWork() {
    InitDict();
    // The requests of a pass run one after another. With one offer waiting a new one is asked for,
    // with two the request is left out; an offer already in mCurrentInterstitial is not counted.
    while (true) {
        if (!isMoreGameEntryDataFetchFinished) co_await RequestEntryData();
        if (mInterstitialData.size() <= OFFERS_KEPT) co_await RequestInterstitial();
        co_await Seconds(G::TenSeconds);
        co_await SendReports();
    }
}

Routine PromoteManager::RequestEntryData() {
    const MoreGameEntryDataRequestModel request{.channel = channel(), .appId = appId(), .language = RequestLanguage()};
    return YUVEX::CommonRequests::RequestInfo<MoreGameEntryDataResponseModel>(
        G::AD_ICON_ENTRY_URL(), ToJson(request), "", "", [this](const MoreGameEntryDataResponseModel& reply) {
            // 1 brings a list and 0 means there is none; both end the polling for it. With another
            // value the flag stays false, and DoWork asks again in its next pass.
            if (reply.act == 1) {
                isMoreGameEntryDataFetchFinished = true;
                mMoreGameEntryDataList = reply.data.appInfo;
                StartRoutine(PreloadImages());
                // Fired once the list is stored, so a listener can read it right away.
                OnMoreGameEntryDataFinished.Fire(true);
            } else if (reply.act == 0) {
                isMoreGameEntryDataFetchFinished = true;
                Log("Server disable moregame");
                OnMoreGameEntryDataFinished.Fire(false);
            }
        });
}

Routine PromoteManager::RequestInterstitial() {
    const InterstitialRequestModel request{
        .appId = appId(),
        .channel = channel(),
        .deviceType = "IOS",
        .landOrPort = screen::Width() > screen::Height() ? "LAND" : "PORT",
        .language = RequestLanguage(),
        .udid = udid(),
        .launchTime = launchTime(),
        .installList = {},
    };
    const std::string url = G::AD_URL_INTERSITIAL();
    const std::string body = ToJson(request);
    // url and body are copied into the callback, which may run after these locals are gone.
    return YUVEX::CommonRequests::RequestInfo<JSONObject>(
        url, body, "", "", [this, url, body](const JSONObject& reply) { ReadInterstitial(reply, url, body); });
}

void PromoteManager::ReadInterstitial(const JSONObject& reply, const std::string& url, const std::string& body) {
    if (reply.GetInt("act") == 0) {
        LogError(url + "\n" + body + "\n-> Get Interstitial Failed " + reply.GetString("msg"));
        return;
    }
    const JSONObject& data = reply.GetJSONObject("data");
    InterstitialDataModel offer{
        .appLink = data.GetString("appLink"),
        .appName = data.GetString("appName"),
        .appId = data.GetString("appId"),
        .materialType = data.GetString("materialType"),
        .icon = data.HasKey("icon") ? data.GetString("icon") : "",
        .linkType = data.GetString("linkType"),
        .appLaunchUrl = data.GetString("appLaunchUrl"),
        .videoJumpDelay = data.GetFloat("videoJumpDelay"),
        .isVideoSkip = data.GetBool("isVideoSkip"),
    };
    if (offer.materialType == "pic") {
        offer.materialsPic.pic = data.GetJSONObject("materials").GetString("pic");
    } else if (offer.materialType == "vid") {
        const JSONObject& materials = data.GetJSONObject("materials");
        offer.materialsVid = {.vid = materials.GetString("vid"),
                              .name = materials.GetString("name"),
                              .pic = materials.GetString("pic"),
                              .desc = materials.GetString("desc")};
        // Has to come before the move below, as it counts the first attempt on the offer itself.
        // Starting the download now gives the file time to arrive before the offer is wanted.
        CacheVideo(offer);
    }
    mInterstitialData.push_back(std::move(offer));
}

bool PromoteManager::IsEntryDataReady() const {
    // The finished flag alone is not enough, as a reply with act 0 sets it without storing a list.
    return isMoreGameEntryDataFetchFinished && mMoreGameEntryDataList && !mMoreGameEntryDataList->empty();
}

// Tries three sources in turn: the server's list, a built-in game from I18N, and the default
// picture, which comes without a link. A server game whose texture is not at hand is returned only
// with isSelfFetchEnable, for a caller that can load iconUrl itself.
DisplayModel PromoteManager::GetRandomIcon(bool isSelfFetchEnable) {
    if (IsEntryDataReady()) {
        const MoreGameEntryData& game = rng::Pick(*mMoreGameEntryDataList);
        Log("MoreGame Internal Get Random:" + game.appLaunchUrl);
        DisplayModel icon{.icon = GetTexture(game.lowIconUrl),
                          .iconUrl = game.lowIconUrl,
                          .textureId = LastSegment(game.lowIconUrl),
                          .link = game.appLaunchUrl,
                          .markType = game.markType,
                          .roundAngle = game.roundAngle};
        if (icon.icon || isSelfFetchEnable) return icon;
    }
    if (const std::optional<keyValuePair> game = I18N::GetRandomPromoteGame()) {
        // The picture is named by the key up to its first underscore: "racer_2" gives "racer", and
        // a key without one is used whole.
        const std::string picture = DEFAULT_ICON_FOLDER + game->key.substr(0, game->key.find('_'));
        if (auto texture = PictureResource(picture)) {
            return {
                .icon = std::move(texture), .link = game->value, .markType = "ad", .roundAngle = DEFAULT_ROUND_ANGLE};
        }
    }
    if (!mDefaultIcon) mDefaultIcon = PictureResource(DEFAULT_ICON);
    return {.icon = mDefaultIcon};
}

// Reading this can take an offer from the queue, but only when the slot is empty. A front offer
// marked willDrop is thrown away in favour of the next. The result refers to the slot itself, so a
// later reset changes what the caller holds.
std::optional<InterstitialDataModel>& PromoteManager::currentInterstitial() {
    if (mCurrentInterstitial || mInterstitialData.empty()) return mCurrentInterstitial;
    mCurrentInterstitial = std::move(mInterstitialData.front());
    mInterstitialData.pop_front();
    if (mCurrentInterstitial->willDrop) {
        Log("INTERSTITIAL: video cache failed, tried 3 times");
        mCurrentInterstitial.reset();
        if (!mInterstitialData.empty()) {
            mCurrentInterstitial = std::move(mInterstitialData.front());
            mInterstitialData.pop_front();
        }
    }
    return mCurrentInterstitial;
}

bool PromoteManager::isIntertitialVideo() {
    const auto& offer = currentInterstitial();
    return offer && offer->materialType == "vid";
}

std::optional<DisplayInterstitialModel> PromoteManager::GetInterstitialDisplayModel() {
    if (!isInterstitialReady()) return std::nullopt;
    // A true from isInterstitialReady means the slot is filled, so it is read without a check. The
    // offer stays there after this call.
    const InterstitialDataModel& offer = *currentInterstitial();
    return DisplayInterstitialModel{.videoUrl = offer.materialsVid.vid,
                                    .videoSkipDelay = offer.videoJumpDelay,
                                    .gameIconUrl = offer.icon,
                                    .gameName = offer.appName,
                                    .gameDesc = offer.materialsVid.desc,
                                    .isShowSkip = offer.isVideoSkip,
                                    .bgUrl = offer.materialsVid.pic,
                                    .appLink = offer.appLink,
                                    .packageName = offer.appId,
                                    .pictureId = offer.materialsPic.pic,
                                    .pictureName = offer.materialsPic.pic,
                                    .videoName = offer.materialsVid.name,
                                    .videoId = offer.materialsVid.vid};
}

// Moves video offers without a file to the back of the queue until one can be shown. If the first
// of two is not on disk and the second is, the first is recycled and the second makes the result
// true. A lone offer without a file comes straight back with isRecycled set, which marks a full
// round, and the result is false.
bool PromoteManager::isInterstitialReady() {
    // Each offer is recycled at most once in a pass, so this ends.
    while (true) {
        if (mInterstitialData.empty() && !mCurrentInterstitial) {
            Log("INTERSTITIAL: count==0  <----" + G::AD_URL_INTERSITIAL());
            return false;
        }
        if (!currentInterstitial()) return false;
        if (mCurrentInterstitial->materialType != "vid") return true;
        if (files::Exists(GetVideoFullLocalPath(mCurrentInterstitial->materialsVid.vid))) return true;

        Log("INTERSTITIAL: recycle not cached data");
        InterstitialDataModel recycled = std::move(*mCurrentInterstitial);
        // Emptied so that currentInterstitial takes from the queue again; a filled slot would be
        // returned with its contents moved away.
        mCurrentInterstitial.reset();
        CacheVideo(recycled);
        recycled.isRecycled = true;
        mInterstitialData.push_back(std::move(recycled));

        if (!currentInterstitial()) return false;
        if (!mCurrentInterstitial->isRecycled) continue;
        // Lets the next call start a fresh round instead of stopping at an offer marked in this
        // one.
        for (InterstitialDataModel& waiting : mInterstitialData) waiting.isRecycled = false;
        Log("INTERSTITIAL: video not cached");
        return false;
    }
}

// Counts an attempt and starts a download if the file is missing. From a count of 0, four calls
// pass and the fifth, which finds 4, sets willDrop; the mark takes effect when currentInterstitial
// next takes the offer from the queue.
void PromoteManager::CacheVideo(InterstitialDataModel& model) {
    if (model.materialType != "vid") return;
    if (model.triedCount >= MAX_VIDEO_TRIES) model.willDrop = true;
    ++model.triedCount;
    if (!files::Exists(GetVideoFullLocalPath(model.materialsVid.vid))) StartRoutine(CacheVideo(model.materialsVid.vid));
}

void PromoteManager::Log(std::string_view message) {
    WriteLog(LogLevel::Info, message);
}

void PromoteManager::LogWarning(std::string_view message) {
    WriteLog(LogLevel::Warning, message);
}

void PromoteManager::LogError(std::string_view message) {
    WriteLog(LogLevel::Error, message);
}

void PromoteManager::LogError(const std::exception& error) {
    if (isPromoteLogEnabled) logs::Write(LogLevel::Error, error.what());
}

std::string PromoteManager::channel() {
    return QVUtils::GetChannelName();
}

std::string PromoteManager::appId() {
    return QVUtils::GetAppBundleID();
}

std::string PromoteManager::udid() {
    return QVUtils::GetDeviceUID();
}

std::string PromoteManager::version() {
    return QVUtils::GetThisAppVerName();
}

bool PromoteManager::isChinese() {
    return I18N::isChinese();
}

std::string PromoteManager::launchTime() {
    const double now = wallclock::Now();
    // Shifted to local time, so the result is not a UTC stamp. At local second 5000, with a
    // RealTime of 20, it is 4980000 milliseconds; 15 digits are enough to print a present-day
    // value without an exponent.
    const double localNow = now + wallclock::UtcOffset(now);
    return fmt::format("{:.15g}", (localNow - frame::RealTime()) * 1000);
}

int PromoteManager::sessionId() {
    // -1 marks a number not yet worked out in this run. The first call adds one to the stored
    // number, 7 giving 8, or starts at 1 when none is stored; later calls return the same number.
    if (mSessionId == -1) {
        const int stored = prefs::GetInt(SESSION_KEY, -1);
        mSessionId = stored == -1 ? 1 : stored + 1;
        prefs::SetInt(SESSION_KEY, mSessionId);
    }
    return mSessionId;
}

}  // namespace MoreGame
