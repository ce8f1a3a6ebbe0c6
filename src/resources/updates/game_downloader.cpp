/*
 * Updates one pack, or only measures what an update would fetch, as a list of steps that
 * `DownloadRun` runs in turn. Both runs choose a server, fetch the two manifests into the pack's
 * cache folder and compare them with the present ones; `offered` and `difference` carry the result
 * to later steps. A full run then changes the bundles in the store and copies the manifests over
 * them. Disposal comes last, even after an error, and either deletes the cache or records in it
 * what was fetched.
 */
#include "resources/updates/game_downloader.h"

#include "engine/core/text.h"
#include "resources/bundles/asset_bundle_sub_game_manager.h"
#include "resources/updates/download_cache.h"

namespace {

/// In the order in which they are fetched and put in place.
constexpr std::array MANIFEST_FILES = {store::RESOURCES_MANIFEST_FILE, store::MAIN_MANIFEST_FILE};

// The shares of the whole progress.
constexpr float BUNDLES_SHARE = 0.8f;
constexpr float COPY_SHARE = 0.1f;
// The shares add up to 0.95; the rest is reached only with Completed.
constexpr float DISPOSE_SHARE = 0.05f;

}  // namespace

bool GameDownloader::StartDownload(Urls servers, std::string gamePackName) {
    if (!Prepare(std::move(servers), std::move(gamePackName))) return false;
    // This must follow `Prepare`, whose `Reset` clears the flag.
    IsDownload = true;
    // An error skips all later steps but the last. The manifests are copied after the bundles have
    // come in, so a failed fetch leaves the stored manifests as they were.
    Begin({{emState::VerifyURL, &GameDownloader::StartVerifyURL},
           {emState::DownloadManifeset, &GameDownloader::StartDownloadMainConfig},
           {emState::DownloadAssetBundle, &GameDownloader::CompareVersions},
           {emState::DownloadAssetBundle, &GameDownloader::StartDownloadPack},
           {emState::CopyCacheFile, &GameDownloader::StartCopyCacheFile},
           {.state = emState::Dispose, .run = &GameDownloader::StartDispose, .evenAfterError = true}});
    return true;
}

bool GameDownloader::StartCheckDownloadSize(Urls servers, std::string gamePackName) {
    if (!Prepare(std::move(servers), std::move(gamePackName))) return false;
    // Comparing and measuring keep the manifest state, for which `CurrentProgress` is 0. On
    // success this run deletes the pack's cache folder too.
    Begin({{emState::VerifyURL, &GameDownloader::StartVerifyURL},
           {emState::DownloadManifeset, &GameDownloader::StartDownloadMainConfig},
           {emState::DownloadManifeset, &GameDownloader::CompareVersions},
           {emState::DownloadManifeset, &GameDownloader::GetTotalUpdateSize},
           {.state = emState::Dispose, .run = &GameDownloader::StartDispose, .evenAfterError = true}});
    return true;
}

bool GameDownloader::Prepare(Urls servers, std::string gamePackName) {
    // This comes before `Reset`, which would drop the run under way.
    if (IsUnderWay()) return false;
    Reset();
    urlGroup = std::move(servers);
    GamePackName = std::move(gamePackName);
    return true;
}

void GameDownloader::Reset() {
    DownloadRun::Reset();
    IsDownload = false;
    offered = {};
}

float GameDownloader::CurrentStateProgress() const {
    // A step that has not given its total yet counts as not begun, which also avoids dividing by
    // zero.
    return CurrentStateTotalValue == 0 ? 0 : CurrentStateCompleteValue / CurrentStateTotalValue;
}

float GameDownloader::CurrentProgress() const {
    switch (CurrentState) {
        // With 50 of 200 bytes fetched this is 0.25 * 0.8 = 0.2. Copying starts at 0.8 and
        // disposal at 0.9.
        case emState::DownloadAssetBundle: return CurrentStateProgress() * BUNDLES_SHARE;
        case emState::CopyCacheFile: return BUNDLES_SHARE + CurrentStateProgress() * COPY_SHARE;
        case emState::Dispose: return BUNDLES_SHARE + COPY_SHARE + CurrentStateProgress() * DISPOSE_SHARE;
        case emState::Completed: return 1;
        // The steps before the bundles show no progress, and neither does a run that failed or was
        // stopped.
        default: return 0;
    }
}

Routine GameDownloader::StartVerifyURL() {
    co_await UpdateCompleteValue(0, 1);
    if (!store::GetAssetBundleDownloadURLBySubGameFunc) {
        // Set directly, this fires no `OnError`, but `IsFailed` sees it, so the later steps are
        // skipped and the run ends as Failed.
        ErrorCode = emErrorCode::PreprocessError;
        co_return;
    }
    const auto folderOn = [this](const std::string& server) {
        return store::GetAssetBundleDownloadURLBySubGameFunc(server, GamePackName);
    };
    Routine choice = ChooseUrl(folderOn, "Empty URL");
    co_await choice;
}

Routine GameDownloader::StartDownloadMainConfig() {
    // From here on the name is part of paths that are written and deleted.
    if (!files::IsSafeRelative(GamePackName)) {
        co_await Error(emErrorCode::InvalidPackageName);
        co_return;
    }
    for (size_t index = 0; index < MANIFEST_FILES.size(); ++index) {
        // The member lets a stop of the run abort this request while it is being awaited.
        file = WebRequestDownload::Create(currentUrl);
        Routine fetch = file->StartYield(InCache(""), MANIFEST_FILES[index]);
        co_await fetch;
        // Taking the request out of `file` keeps a later stop from aborting one that has ended.
        if (std::exchange(file, nullptr)->errorCode() != WebRequestDownload::ErrorCodeEnum::None) {
            const std::string message = currentUrl + MANIFEST_FILES[index] + " download failed!";
            co_await Error(emErrorCode::DownloadMainConfigFileFailed, message);
            co_return;
        }
        co_await UpdateCompleteValue(index, MANIFEST_FILES.size());
    }
}

Routine GameDownloader::CompareVersions() {
    co_await UpdateCompleteValue(0, 0);
    offered.resources = store::LoadResourcesManifestByPath(InCache(store::RESOURCES_MANIFEST_FILE));
    if (!offered.resources) {
        co_await Error(emErrorCode::LoadNewResourcesManiFestFailed, "Can't load new verion ResourcesManifest!");
        co_return;
    }
    offered.dependencies = store::LoadMainManifestByPath(InCache(store::MAIN_MANIFEST_FILE));
    if (!offered.dependencies) {
        co_await Error(emErrorCode::LoadNewMainManifestFailed, "Can't find new version MainManifest!");
        co_return;
    }
    // These come from the store or the package, as the settings say. Unlike the offered manifests
    // they may be missing, as for a pack not installed yet, and the comparison then gets null.
    const PackVersion stored{store::LoadMainManifest(GamePackName), store::LoadResourcesManifest(GamePackName)};
    difference = CompareAssetBundleDifference(GamePackName, stored, offered);
}

Routine GameDownloader::GetTotalUpdateSize() {
    // Needs the manifest and the list from `CompareVersions`, so that step must come first.
    TotalSize = offered.resources->DownloadSizeOf(difference.download);
    logs::Info("GetTotalDownloadSize:{}", TotalSize);
    co_await NextFrame();
}

Routine GameDownloader::StartDownloadPack() {
    for (const std::string& bundle : difference.remove) {
        if (!files::Exists(InStore(bundle))) continue;
        store::Delete(InStore(bundle));
        // One deletion a frame spreads a long list out; files that are not there cost no frame.
        co_await NextFrame();
    }
    std::vector<std::string>& wanted = difference.download;
    if (text::Lower(GamePackName) != store::MAIN_PACK) {
        // Other packs do not fetch bundles with "mainapp" in their name: "mainapp/ui" is dropped
        // for a pack "Cards" but kept for "MainApp". `wanted` is a reference, so
        // `difference.download` itself shrinks.
        std::erase_if(wanted, [](const std::string& bundle) { return text::Contains(bundle, store::MAIN_PACK); });
    }
    if (wanted.empty()) {
        logs::Info("local files are right, no need to download again");
        // This is no error: the run goes on and still copies the new manifests.
        co_return;
    }
    logs::Info("--> download_files count: {}", wanted.size());
    // Bundles go straight into the store; only the manifests pass through the cache.
    Routine fetch = FetchBundles(InStore(""), wanted, offered.resources, currentUrl + " failed!");
    co_await fetch;
    if (!IsFailed()) co_await NextFrame();
}

Routine GameDownloader::StartCopyCacheFile() {
    for (size_t index = 0; index < MANIFEST_FILES.size() && !IsFailed(); ++index) {
        co_await UpdateCompleteValue(index, MANIFEST_FILES.size());
        const std::string source = InCache(MANIFEST_FILES[index]), dest = InStore(MANIFEST_FILES[index]);
        logs::Info("<color=blue>COPY:</color>\n{}\n=>\n{}", source, dest);
        bool copied = false;
        // A failed copy is only logged there, so `copied` is what tells this step of it.
        co_await store::StartCopyFile(source, dest, &copied);
        const std::string message = dest + " copy failed!";
        // `Error` sets the code that ends the loop, so after a failed first copy the second is not
        // tried. The code is shared with failed manifest downloads; the message tells them apart.
        if (!copied) co_await Error(emErrorCode::DownloadMainConfigFileFailed, message);
    }
}

Routine GameDownloader::StartDispose() {
    co_await UpdateCompleteValue(0, 1);
    if (IsFailed()) {
        logs::Error("Cache content as Download Errors Happened:{}", NameOf(ErrorCode));
        // The cache folder stays after a failure, since the record is written into it.
        SaveDownloadCacheData();
    } else {
        // This takes the manifests and any older record along, so it must wait until the manifests
        // have been copied.
        store::Delete(InCache(""));
        if (auto* subGame = AssetBundleSubGameManager::Instance()) subGame->Startup();
    }
    co_await UpdateCompleteValue(1, 1);
    co_await NextFrame();
}

void GameDownloader::SaveDownloadCacheData() const {
    // The hashes come from the offered manifest, and `bundles` is null if this run failed before
    // fetching any; without both there is nothing to record.
    if (!offered.dependencies || !bundles) return;
    const Path cacheFile = InCache(store::DOWNLOAD_CACHE_FILE);
    DownloadCache cache;
    // Earlier entries are loaded first so that saving keeps them. If there is no record yet, the
    // cache just starts empty.
    cache.Load(cacheFile);
    for (const std::string& bundle : bundles->CompleteDownloads()) {
        const std::string hash = offered.dependencies->GetAssetBundleHash(bundle);
        if (hash.empty() || cache.Holds(bundle, hash)) continue;
        logs::Info("{} - Cache Add:{}", cache.Data.AssetBundles.size(), bundle);
        // A bundle recorded with another hash is overwritten, so each has one entry, with its
        // latest hash.
        cache.Data.AssetBundles[bundle] = {bundle, hash};
    }
    if (cache.HasData()) cache.Save(cacheFile);
}
