/*
 * Fetches bundles through requests, in routines that wait frame by frame, and lists what arrives
 * so that the loading calls find it. The batch routines choose names and hand them to
 * `PreloadAssetBundleCoroutine`, which refuses, answers from the open list, or waits for a
 * request. Requests under way are shared by location through `mCacheRequests`, and a failed
 * transfer may be tried again. `LoadAssetBundleAsync` stands apart, with a request of its own that
 * is neither shared nor repeated.
 */
#include "foundation/settings/setting_reader.h"
#include "resources/bundles/asset_bundle_base_game_manager.h"

using Manager = AssetBundleBaseGameManager;

namespace {

constexpr int NOT_FOUND = 404;

}  // namespace

Routine Manager::PreloadAssetBundleCoroutine(std::string bundle, std::string pathOrUrl, OnBundle onSucceed,
                                             OnProgress onProgress, OnError onError, bool retry, int retriedCount,
                                             RecordFinder getAssetBundleInfo) {
    // Decided before the open list is read, so even an open bundle is refused while its location
    // cannot be reached.
    if (const std::string refusal = RefusalToFetch(bundle, pathOrUrl); !refusal.empty()) {
        Error(refusal, onError);
        co_return;
    }
    if (const BundlePtr open = FindOpen(bundle)) {
        if (onSucceed) onSucceed(open);
        if (onProgress) onProgress(1);
        co_return;
    }

    // Handed over as a function, so that the record is looked up and logged only when a new
    // request is made. A caller who joins a request under way accepts the CRC it was begun with.
    // The references stay valid because this routine waits for `AwaitRequest` to end.
    const std::function<uint32_t()> crc = [&] {
        const uint32_t expected = ExpectedCrc(bundle, getAssetBundleInfo);
        return retriedCount == 0 ? expected : 0;
    };
    std::shared_ptr<BundleRequest> request;
    co_await AwaitRequest(pathOrUrl, crc, onProgress, request);

    if (request->bundle) {
        logs::Info("DIG : ab cached ----> \n{}", pathOrUrl);
        const BundlePtr kept = Keep(bundle, request->bundle);
        if (onSucceed) onSucceed(kept);
    } else if (request->error.empty()) {
        // Bytes that came but failed the CRC, or are no bundle, leave `error` empty. They end here
        // and are not fetched again.
        Error("request is not assetbundle", onError);
    } else if (request->status == NOT_FOUND) {
        Error(request->error + "\nCheck Fetch PATH:" + pathOrUrl, onError, true);
    } else {
        if (retry) {
            // The count goes up inside the arguments of this call, and nowhere else; without it
            // the retries would not end. With a limit of 2, the first failure makes it 1 and
            // fetches again, and the second makes it 2 and reports the error. The request has
            // already left the map, hence the + 1.
            logs::Warning("Tried: {} --> {}\n{}\nDownloading Count:{}", ++retriedCount, MAX_RETRY_COUNT, pathOrUrl,
                          mCacheRequests.size() + 1);
        }
        if (retry && retriedCount < MAX_RETRY_COUNT) {
            // Goes through the refusal and the open list again, as either may have changed during
            // the wait. The finder is not passed on, since a retry uses a CRC of 0 whatever the
            // record says.
            Routine again =
                PreloadAssetBundleCoroutine(bundle, pathOrUrl, onSucceed, onProgress, onError, retry, retriedCount);
            co_await again;
        } else {
            Error(request->error + "\nError Fetch:" + pathOrUrl, onError);
        }
    }
}

std::string Manager::RefusalToFetch(const std::string& bundle, const std::string& pathOrUrl) const {
    if (!isReachable(pathOrUrl)) return "NetworkReachability.NotReachable : " + bundle;
    // The main manifest is let through by its file name, which need not contain the pack's name.
    if (bundle == store::MAIN_MANIFEST_FILE || IsOfPack(bundle, GamePackName)) return "";
    return "Not support assetbundle name: " + bundle;
}

// An answer of 0 turns the check off in `BundleRequest::Send`. That is the case for the main
// manifest, while `ResourcesManifest` is missing, and for a bundle without a record. The finder is
// asked only when this pack's own manifest has no record.
uint32_t Manager::ExpectedCrc(const std::string& bundle, const RecordFinder& getAssetBundleInfo) const {
    if (bundle == store::MAIN_MANIFEST_FILE) return 0;
    if (!ResourcesManifest) {
        logs::Error("ResourcesManifest is NULLL");
        return 0;
    }
    const auto* record = ResourcesManifest->GetAssetBundleInfo(bundle);
    if (!record && getAssetBundleInfo) record = getAssetBundleInfo(bundle);
    if (!record) return 0;
    logs::Info("INFO: {}", record->ToString());
    return record->Crc;
}

// The request runs on the manager, so that it outlives the caller who began it.
Routine Manager::AwaitRequest(std::string pathOrUrl, std::function<uint32_t()> crc, OnProgress onProgress,
                              std::shared_ptr<BundleRequest>& request) {
    // A waiter that was stopped never reaches its own clean-up below. Its finished request is
    // dropped here, or a new call would be given the old outcome.
    std::erase_if(mCacheRequests, [](const auto& entry) { return !entry.second->sending.IsRunning(); });
    auto& shared = mCacheRequests[pathOrUrl];
    if (!shared) {
        shared = std::make_shared<BundleRequest>();
        shared->sending = StartRoutine(BundleRequest::Send(shared, pathOrUrl, crc()));
    }
    // Copied before the first wait, because another waiter may erase the map's entry in the
    // meantime.
    request = shared;
    co_await ShowProgress(request, onProgress);
    // Matched by request and not by location: another waiter may have erased this one already and
    // begun a new request for the same location, which must stay.
    std::erase_if(mCacheRequests, [&](const auto& entry) { return entry.second == request; });
    co_await NextFrame();
}

Routine Manager::ShowProgress(std::shared_ptr<BundleRequest> request, OnProgress onProgress) {
    // Ends without reporting the final value, so a caller that needs a 1 at the end sends it
    // itself.
    while (request->sending.IsRunning()) {
        if (onProgress) onProgress(request->progress);
        co_await NextFrame();
    }
}

Routine Manager::PreloadFromStore(const std::string& bundle, OnBundle onSucceed, OnProgress onProgress,
                                  OnError onError) {
    return PreloadAssetBundleCoroutine(bundle, ResRoot() + bundle, onSucceed, onProgress, onError);
}

Routine Manager::PreloadGivenAssetBundlesCoroutine(Names bundles, OnProgress onProgress, OnBundles onFinished,
                                                   OnError reject) {
    std::vector<BundlePtr> fetched;
    std::optional<std::string> failure;
    // These callbacks refer to locals of this routine, so each fetch must be awaited here and not
    // started by itself.
    const OnBundle collect = [&](const BundlePtr& bundle) { fetched.push_back(bundle); };
    const OnError fail = [&](const std::string& error) { failure = error; };
    for (size_t index = 0; index < bundles.size() && !failure; ++index) {
        const OnProgress report = [&](float fraction) {
            // Each bundle has an equal share, whatever its size. With 4 bundles, the second one at
            // half gives (1 + 0.5) / 4 = 0.375.
            if (onProgress) onProgress((static_cast<float>(index) + fraction) / static_cast<float>(bundles.size()));
        };
        co_await PreloadFromStore(bundles[index], collect, report, fail);
        if (!failure) report(1);
    }
    if (failure) {
        // An empty list is no failure: `onFinished` is then given an empty vector, and no progress
        // is reported.
        Error(*failure, reject);
    } else if (onFinished) {
        onFinished(fetched);
    }
}

void Manager::PreloadGivenAssetBundlesAsync(Names bundles, OnProgress onProgress) {
    StartRoutine(PreloadGivenAssetBundlesCoroutine(std::move(bundles), std::move(onProgress)));
}

Routine Manager::PreloadAssetBundleWithDependenciesCoroutine(std::string bundle, OnBundle onFinished, OnError reject) {
    if (!MainManifest) {
        Error("Main manifest is null!", reject);
        co_return;
    }
    // Tells that every dependency is in place, which also holds for a bundle that has none. After
    // a failure it stays false: `reject` has been called by then, and the bundle itself is not
    // fetched.
    bool hasDependencies = false;
    const OnBundles noteSuccess = [&](const std::vector<BundlePtr>&) { hasDependencies = true; };
    Routine dependencies =
        PreloadGivenAssetBundlesCoroutine(MainManifest->GetAllDependencies(bundle), nullptr, noteSuccess, reject);
    co_await dependencies;
    Routine itself = PreloadFromStore(bundle, onFinished, nullptr, reject);
    if (hasDependencies) co_await itself;
}

void Manager::PreloadAssetBundleWithDependenciesCo(std::string bundle, OnBundle onFinished, OnError reject) {
    StartRoutine(PreloadAssetBundleWithDependenciesCoroutine(std::move(bundle), onFinished, reject));
}

Routine Manager::PreloadAllAssetBundles(std::function<bool(const std::string&)> predicate,
                                        std::function<void(int, int, float)> onUpdate) {
    Names bundles = MainManifest ? MainManifest->GetAllAssetBundles() : Names();
    if (predicate) std::erase_if(bundles, std::not_fn(predicate));
    const int count = static_cast<int>(bundles.size());
    for (int index = 0; index < count; ++index) {
        // Skipped bundles still count, so the numbers may jump: if the second of 5 is open,
        // `onUpdate` hears of 1 and then of 3. A fetch that fails does not stop the loop.
        if (!IsOfPack(bundles[index], GamePackName) || FindOpen(bundles[index])) continue;
        const OnProgress report = [&](float fraction) {
            if (onUpdate) onUpdate(index + 1, count, fraction);
        };
        Routine fetch = PreloadFromStore(bundles[index], nullptr, report, nullptr);
        co_await fetch;
    }
    co_await NextFrame();
}

void Manager::PreloadAllAssetBundlesAsync() {
    if (!MainManifest) return;
    for (const std::string& bundle : MainManifest->GetAllAssetBundles()) {
        // Needs no test for open bundles, because their routine ends at the open list.
        if (IsOfPack(bundle, GamePackName)) StartRoutine(PreloadFromStore(bundle, nullptr, nullptr, nullptr));
    }
}

Routine Manager::PreloadSceneAssetBundles(std::string scene, OnProgress onProgress) {
    const bool fromBundles = SettingReader::AssetObject()->isLoadFromAssetBundle;
    if (const std::string bundle = fromBundles ? FindAssetBundleNameByScene(scene) : ""; !bundle.empty()) {
        Names bundles = MainManifest->GetAllDependencies(bundle);
        // Put last, since the batch stops at the first failure and the scene's bundle is of no use
        // without its dependencies.
        bundles.push_back(bundle);
        Routine fetch = PreloadGivenAssetBundlesCoroutine(bundles, onProgress);
        co_await fetch;
    }
    co_await NextFrame();
}

Routine Manager::PreloadSameLoadOrderAssetBundles(int loadOrder, bool isGeneral, OnProgress onProgress) {
    Names bundles = ResourcesManifest ? ResourcesManifest->GetSameLoadOrderAssetBundles(loadOrder, isGeneral) : Names();
    // A bundle of another pack would be refused, and that failure would end the whole batch.
    std::erase_if(bundles, [&](const std::string& bundle) { return !IsOfPack(bundle, GamePackName); });
    Routine fetch = PreloadGivenAssetBundlesCoroutine(bundles, onProgress);
    co_await fetch;
    co_await NextFrame();
}

Routine Manager::PreloadSameLoadOrderSceneAssetBunles(int loadOrder, bool isGeneral, OnProgress onProgress) {
    return PreloadSameLoadOrderAssetBundles(loadOrder, isGeneral, std::move(onProgress));
}

Routine Manager::LoadAssetBundleAsync(std::string bundle, std::string pack, OnBundle onFinished) {
    BundlePtr loaded = MainManifest ? FindOpen(bundle) : nullptr;
    if (MainManifest && !loaded && IsOfPack(bundle, pack)) {
        const auto request = std::make_shared<BundleRequest>();
        const std::string file = store::GetFileFullName(bundle, pack);
        const uint32_t crc = ResourcesManifest ? ResourcesManifest->GetAssetBundleCrc(bundle) : 0;
        // Awaited in place and kept out of `mCacheRequests`, so that stopping this routine
        // concerns no other caller.
        co_await BundleRequest::Send(request, file, crc);
        // The same bundle may have been opened during the wait; `Keep` then answers that one. A
        // failed fetch gives null, which is passed on to `onFinished`.
        loaded = Keep(bundle, request->bundle);
    }
    if (onFinished) onFinished(loaded);
}

void Manager::Error(const std::string& message, const OnError& onError, bool logError) {
    // The callback is told first and the log is the exception, so a fetch begun without `onError`
    // mostly fails in silence.
    if (onError) onError(message);
    if (logError) logs::Error("{}", message);
}
