#pragma once

#include "engine/net/http.h"
#include "foundation/singletons/scene_singleton.h"
#include "resources/bundles/bundle_request.h"
#include "resources/bundles/promise.h"
#include "resources/error_code.h"
#include "resources/store/bundle_store.h"

/// An asset that is loaded in a later frame.
struct AssetRequest {
    bool isDone = false;
    std::shared_ptr<Asset> asset;
};

/// Serves one pack: brings its working copy up to date at start-up, then opens its bundles and keeps them open.
/// Assets are asked for by project path. Until it is ready it answers with nothing, and nothing here throws.
class AssetBundleBaseGameManager : public SceneSingletonBase {
public:
    using BundlePtr = std::shared_ptr<Bundle>;
    using Names = std::vector<std::string>;

    static void Describe(Type<AssetBundleBaseGameManager>& type);

    // Start-up (manager_start_up.cpp)

    /// Whether start-up has ended, well or badly.
    bool WaitForLaunch() const { return IsReady || IsFailed(); }
    bool IsFailed() const { return ErrorCode != emErrorCode::None; }
    /// The pack's folder in the store, ending in "/".
    std::string ResRoot() const;

    /// In lower case.
    std::string GamePackName;
    bool IsReady = false;
    emErrorCode ErrorCode = emErrorCode::None;
    uint32_t Version = 0;
    std::shared_ptr<AssetBundleManifest> MainManifest;
    std::shared_ptr<::ResourcesManifest> ResourcesManifest;
    ::ResourcesPackages ResourcesPackages;

    // Loading at once (manager_loading.cpp)

    std::shared_ptr<Asset> LoadAsset(const AssetType& type, std::string_view asset);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view asset) {
        return std::static_pointer_cast<T>(LoadOrLog(AssetType::Of<T>(), asset, "is failed!\n"));
    }
    /// Opens the bundles now, and loads the asset in the next frame.
    std::shared_ptr<AssetRequest> LoadAssetAsync(const AssetType& type, std::string_view asset);
    template <class T>
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view asset) {
        return LoadAssetAsync(AssetType::Of<T>(), asset);
    }
    /// Takes a lower-case path. When no bundle of the asset opens, it starts to fetch them for a later call.
    std::shared_ptr<Asset> TryLoadAsset(const AssetType& type, std::string asset);
    template <class T>
    std::shared_ptr<T> TryLoadAsset(std::string asset) {
        return std::static_pointer_cast<T>(TryLoadAsset(AssetType::Of<T>(), std::move(asset)));
    }

    /// Each bundle is looked for in the sub-game's pack first, then in the main pack.
    BundlePtr LoadAssetBundleAndDependencies(const std::string& bundle, bool isLogError = true);
    BundlePtr LoadAssetBundle(const std::string& bundle);
    /// A file that the store lacks is copied from the package. Only names with the pack's name in them are opened.
    BundlePtr LoadAssetBundle(const std::string& bundle, std::string_view pack);

    bool CheckIsSceneReady(const std::string& scene);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& scene, scenes::Mode mode = scenes::Mode::Single);

    // What lies where (manager_queries.cpp)

    /// Whether the main pack has `mainAsset` and the sub-game's pack lacks `asset`.
    static bool ShouldFallbackFromMain(std::string_view mainAsset, std::string_view asset);
    bool HasAsset(std::string_view asset) const;
    /// See `ResourcesManifest::GetAllAssetBundleName`.
    Names FindAllAssetBundleNameByAsset(std::string& asset) const;
    std::string FindAssetBundleNameByScene(const std::string& scene) const;
    bool IsSceneExist(const std::string& scene) const { return !FindAssetBundleNameByScene(scene).empty(); }
    /// Whether the file of that bundle, or of one with that asset, is in the main pack's folder.
    bool IsExist(const std::string& bundle) const;
    bool IsAssetExist(std::string_view asset) const;
    Names FindAllAssetNames(const std::string& bundle);
    Names FindAllAssetBundleFilesNameByPackage(const std::string& package) const;
    bool CheckAssetBundleIsEmbedded(const std::string& bundle) const;

    // Fetching through requests (manager_preloading.cpp). Any callback may be empty.

    using OnBundle = std::function<void(const BundlePtr&)>;
    using OnBundles = std::function<void(const std::vector<BundlePtr>&)>;
    using OnProgress = std::function<void(float)>;
    using OnError = std::function<void(const std::string&)>;
    using RecordFinder = std::function<const ::ResourcesManifest::BundleRecord*(const std::string&)>;

    static constexpr int MAX_RETRY_COUNT = 2;

    /// Fetches of one location share one request. Only the first attempt checks the CRC, and 404 is not retried.
    Routine PreloadAssetBundleCoroutine(std::string bundle, std::string pathOrUrl, OnBundle onSucceed,
                                        OnProgress onProgress, OnError onError, bool retry = true, int retriedCount = 0,
                                        RecordFinder getAssetBundleInfo = nullptr);
    static Routine ShowProgress(std::shared_ptr<BundleRequest> request, OnProgress onProgress);
    /// One after the other, up to the first that fails.
    Routine PreloadGivenAssetBundlesCoroutine(Names bundles, OnProgress onProgress, OnBundles onFinished = nullptr,
                                              OnError reject = nullptr);
    void PreloadGivenAssetBundlesAsync(Names bundles, OnProgress onProgress = nullptr);
    Routine PreloadAssetBundleWithDependenciesCoroutine(std::string bundle, OnBundle onFinished, OnError reject);
    void PreloadAssetBundleWithDependenciesCo(std::string bundle, OnBundle onFinished, OnError reject);
    /// `onUpdate` is told which bundle of how many, counting from 1, and that bundle's progress.
    Routine PreloadAllAssetBundles(std::function<bool(const std::string&)> predicate,
                                   std::function<void(int, int, float)> onUpdate);
    /// All side by side.
    void PreloadAllAssetBundlesAsync();
    Routine PreloadSceneAssetBundles(std::string scene, OnProgress onProgress);
    Routine PreloadSameLoadOrderAssetBundles(int loadOrder, bool isGeneral, OnProgress onProgress);
    Routine PreloadSameLoadOrderSceneAssetBunles(int loadOrder, bool isGeneral, OnProgress onProgress);
    /// `onFinished` is given none for a failure.
    Routine LoadAssetBundleAsync(std::string bundle, std::string pack, OnBundle onFinished);

    // What may ask the user to try again (manager_retrying.cpp). An answer of no leaves it waiting.

    using RetryPrompt = std::function<void(std::function<void(bool yes)> answer)>;

    Routine LoadMainManifest();
    Routine LoadResourcesManifest();
    /// Start-up from the store as it is, through the two above.
    Routine PreloadInitialFiles();
    Routine CheckNetwork();
    Promise<BundlePtr> LoadAssetBundlePromise(const std::string& bundle);
    /// `onClickRetry` also becomes `OnClickRetry`, if there is none yet.
    Promise<std::shared_ptr<Asset>> LoadAssetPromise(const AssetType& type, std::string_view asset,
                                                     RetryPrompt onClickRetry = nullptr);

    RetryPrompt OnClickRetry;
    std::function<bool(std::string_view location)> isReachable = http::IsReachable;

protected:
    /// Stops whatever runs, and begins start-up for a pack.
    void BeginLaunch(std::string_view pack, bool isSkipAssetBundle);
    void UnloadBundles();

private:
    Routine Preprocess(bool isSkipAssetBundle);
    bool NeedsCopy(const ::ResourcesManifest* working, const ::ResourcesManifest& packaged) const;
    Routine CopyAllInitialFiles(bool isSkipAssetBundle);
    Routine CopyBundle(std::string bundle, bool& whole);
    bool PreprocessFinished(std::shared_ptr<::ResourcesManifest> current);
    void Error(emErrorCode code, std::string_view message);

    std::shared_ptr<Asset> LoadOrLog(const AssetType& type, std::string_view asset, std::string_view failure);
    BundlePtr OpenBundleOf(std::string& asset);
    BundlePtr OpenFirstOf(const Names& bundles, bool isLogError);
    bool OpenScene(const std::string& scene, bool isLogError);
    BundlePtr FindOpen(const std::string& bundle) const;
    /// Lists a bundle that has just been opened, unless one of that name is open already, and answers the listed one.
    BundlePtr Keep(const std::string& name, const BundlePtr& bundle);
    static bool IsOfPack(std::string_view bundle, std::string_view pack);
    Names BundlesOfAsset(std::string_view asset) const;
    std::string ClassName() const { return ShortName(typeid(*this)); }

    Routine PreloadFromStore(const std::string& bundle, OnBundle onSucceed, OnProgress onProgress, OnError onError);
    std::string RefusalToFetch(const std::string& bundle, const std::string& pathOrUrl) const;
    uint32_t ExpectedCrc(const std::string& bundle, const RecordFinder& getAssetBundleInfo) const;
    Routine AwaitRequest(std::string pathOrUrl, std::function<uint32_t()> crc, OnProgress onProgress,
                         std::shared_ptr<BundleRequest>& request);
    static void Error(const std::string& message, const OnError& onError, bool logError = false);

    std::unordered_map<std::string, BundlePtr> assetbundleDic;
    /// The requests under way, by location.
    std::unordered_map<std::string, std::shared_ptr<BundleRequest>> mCacheRequests;
};
