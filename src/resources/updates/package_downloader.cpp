/*
 * Fetches the main pack's missing bundles in two steps handed to DownloadRun: one chooses a server
 * address, the other compares the main manifest with the files on disk and fetches the rest.
 */
#include "resources/updates/package_downloader.h"

#include "resources/bundles/asset_bundle_manager.h"

bool PackageDownloader::StartDownload(Urls servers, std::vector<std::string> packs) {
    const AssetBundleManager* main = AssetBundleManager::Instance();
    if (!main || !main->IsReady || IsUnderWay()) return false;
    // The refusals come before this, so a call during a run leaves that run's servers and folder
    // alone.
    Reset();
    urlGroup = std::move(servers);
    folder = packs.empty() ? "" : packs.front();
    Begin({{emState::VerifyURL, &PackageDownloader::StartVerifyURL},
           {emState::DownloadAssetBundle, &PackageDownloader::StartDownloadPack}});
    return true;
}

Routine PackageDownloader::StartVerifyURL() {
    co_await UpdateCompleteValue(0, 1);
    Routine choice = ChooseUrl(store::CalcAssetBundleDownloadURL, "");
    co_await choice;
}

Routine PackageDownloader::StartDownloadPack() {
    co_await UpdateCompleteValue(0, 0);
    const auto manifest = store::LoadMainManifest(store::MAIN_PACK);
    // The folder is joined to the store's path below, so it is checked first. When both tests
    // fail, the missing manifest is what gets reported, and the co_return keeps a null manifest
    // from being used.
    if (!files::IsSafeRelative(folder) || !manifest) {
        co_await Error(manifest ? emErrorCode::InvalidPackageName : emErrorCode::LoadMainManifestFailed);
        co_return;
    }
    std::vector<std::string> wanted = manifest->GetAllAssetBundles();
    const Path stored = store::GetFileFullName("", store::MAIN_PACK);
    std::erase_if(wanted, [&](const std::string& bundle) { return files::Exists(stored / bundle); });
    if (wanted.empty()) co_return;
    Routine fetch =
        FetchBundles(Path(store::PATH()) / folder, wanted, store::LoadResourcesManifest(store::MAIN_PACK), "");
    co_await fetch;
}
