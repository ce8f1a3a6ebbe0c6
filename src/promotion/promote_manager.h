#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/scene/per_run.h"
#include "foundation/singletons/scene_singleton.h"
#include "promotion/promote_models.h"

class AudioSource;
class JSONObject;

namespace MoreGame {

/// The cross-promotion client: once started it asks the promotion server for the games of the more-games button and
/// for offers of the game's own interstitials, keeps their pictures and videos on the device, and sends the event
/// reports of the surfaces in batches. Nothing is sent while the server settings are empty.
class PromoteManager : public SceneSingleton<PromoteManager> {
public:
    static void Describe(Type<PromoteManager>& type);

    // The client (promote_manager.cpp)

    void DoInit();
    bool isMoreGameEnabled() const { return IsEntryDataReady(); }
    bool IsEntryDataReady() const;
    /// The icon of the embedded more-games button: a promoted game's when its icon is cached (or when
    /// `isSelfFetchEnable`), else a default game's from the settings, else the built-in picture.
    DisplayModel GetRandomIcon(bool isSelfFetchEnable);

    /// Whether the next interstitial offer can be shown: a picture, or a video that is in the cache.
    bool isInterstitialReady();
    /// The offer held for the next display, taken out of the queue when none is.
    std::optional<InterstitialDataModel>& currentInterstitial();
    /// Lets the held offer go, as a surface does once it has shown it.
    void ClearCurrentInterstitial() { mCurrentInterstitial.reset(); }
    bool isIntertitialVideo();
    /// What the interstitial of the held offer shows; none unless an offer is ready.
    std::optional<DisplayInterstitialModel> GetInterstitialDisplayModel();
    /// Counts a try of a video offer and starts its download when the file is still missing.
    void CacheVideo(InterstitialDataModel& model);
    size_t QueuedInterstitialCount() const { return mInterstitialData.size(); }

    // The client log: "PROMOTE: " lines, while `isPromoteLogEnabled`.

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogError(const std::exception& error);

    static inline PerRun<bool> isPromoteLogEnabled = false;
    /// The data of the more-games page, which no server of ours sends.
    static inline std::optional<MoreGameDataModel> mMoreGameData;

    /// True when the server gave the games of the button, false when it refused.
    Event<bool> OnMoreGameEntryDataFinished;

    // The identity that the requests carry

    static std::string channel();
    static std::string appId();
    static std::string appKey() { return appId(); }
    static std::string udid();
    static std::string version();
    static bool isChinese();
    /// Milliseconds from 1970 to the start of the run, on the local clock.
    static std::string launchTime();
    int sessionId();
    std::string sessionFlag() { return std::to_string(sessionId()); }

    // The image and video caches (promote_manager_cache.cpp)

    static constexpr const char* CACHE_KEY = "more_game_texs";

    std::shared_ptr<Texture> GetTexture(const std::string& url, bool isForFetching = false);
    void OnTextureFetched(std::shared_ptr<Texture> texture, const std::string& url, bool isDisposeTex);
    Path SaveImage(const Texture& texture, const std::string& name);
    void InitDict();
    void SaveDict();
    Routine PreloadImages();
    /// Downloads a cached picture again once it has gone stale.
    Routine RequestImage(std::string url, std::function<void(std::shared_ptr<Texture>, const std::string&)> callback);
    /// Relative to the data folder.
    static std::string GetVideoShortLocalPath(std::string_view url);
    /// A file too short to be a video is deleted first.
    static Path GetVideoFullLocalPath(std::string_view url);
    Routine CacheVideo(std::string url);
    /// The name that a picture of this address is stored under.
    static std::string ImageFileName(std::string_view url);
    /// The text hash that names videos; the same in every run.
    static int32_t HashText(std::string_view text);

    // The event reports (promote_manager_reports.cpp)

    static constexpr size_t SaveMaxNum = 2000;
    static constexpr size_t SendNumPer = 5;
    static constexpr const char* MORE_GAME_REPORT_EVENT = "MORE_GAME_REPORT_EVENT";

    static void ReportAd(std::string promoteAppId, std::string actionType, std::string pictureId, std::string adSource,
                         std::string adShowType, std::string adLocation, std::string entranceSource,
                         std::string videoName, std::string videoId, std::string pictureName);
    static void SaveReportLog();
    static void InitReportLog();
    static size_t QueuedReportCount() { return mReportLog->size(); }
    /// The zone's offset from UTC in whole hours, as "+08:00".
    static std::string LocalTimeZone(double moment);

    // The more-games page

    std::vector<DisplayModel> GetBanners();
    std::vector<DisplayModel> GetTables();
    std::optional<DisplayModel> GetTexAction();
    /// Nothing: the page shows no interstitial of its own.
    static DisplayModel GetInterstitialInfo() { return {}; }
    /// The page's items call it before they open a link; the click sounds are the buttons' own.
    static void PlayClickSound() {}

protected:
    void Init() override { DoInit(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    Routine DoWork();
    Routine RequestEntryData();
    Routine RequestInterstitial();
    void ReadInterstitial(const JSONObject& reply, const std::string& url, const std::string& body);
    Routine SendReports();
    DisplayModel CachedDisplay(const MoreGameBaseItem& item);

    std::map<std::string, Path> mCachedTextures;
    std::vector<std::string> mDownloading;
    std::optional<std::vector<MoreGameEntryData>> mMoreGameEntryDataList;
    std::deque<InterstitialDataModel> mInterstitialData;
    std::optional<InterstitialDataModel> mCurrentInterstitial;
    bool isInited = false;
    bool isMoreGameEntryDataFetchFinished = false;
    std::shared_ptr<Texture> mDefaultIcon;
    int mSessionId = -1;
    Ref<AudioSource> mAudioSource;

    static inline PerRun<std::deque<std::string>> mReportLog;
    static inline PerRun<bool> mNeedToSave = false;
    static inline PerRun<bool> mReportLogLoaded = false;
};

}  // namespace MoreGame

/// The report of an event. `Resend` sends one stored report text, signed with `appKey`.
namespace MoreGame::Report {

Routine Resend(std::string appKey, std::string data);
/// Sends a report of the event at once, without the queue, signed with `appKey`.
Routine ReportAd(std::string appKey, std::string udid, std::string appId, std::string promoteAppId,
                 std::string deviceType, std::string channel, std::string version, std::string actionType,
                 std::string adSource, std::string adShowType, std::string pictureId, std::string adLocation);

}  // namespace MoreGame::Report
