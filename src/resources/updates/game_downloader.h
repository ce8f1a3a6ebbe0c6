#pragma once

#include "resources/updates/download_run.h"
#include "resources/updates/pack_difference.h"

enum class GameDownloadState {
    None,
    VerifyURL,
    DownloadManifeset,
    DownloadAssetBundle,
    CopyCacheFile,
    Dispose,
    Completed,
    Failed,
    Cancel,
    Abort,
};

/// Brings one pack of the store up to what a server offers, or only measures what that would fetch. The stored
/// manifests are replaced last, once every bundle has arrived.
class GameDownloader : public DownloadRun<GameDownloader, GameDownloadState> {
public:
    /// Both answer false while a run is under way.
    bool StartDownload(Urls servers, std::string gamePackName);
    bool StartCheckDownloadSize(Urls servers, std::string gamePackName);
    void Reset() override;

    /// Of this step, and of the whole update; from 0 to 1.
    float CurrentStateProgress() const;
    float CurrentProgress() const;

    /// Notes the bundles that this run has fetched, for the next.
    void SaveDownloadCacheData() const;

    std::string GamePackName;
    /// The latest run is, or was, an update and not a size check.
    bool IsDownload = false;
    /// What a size check found, in bytes.
    int64_t TotalSize = 0;

private:
    bool Prepare(Urls servers, std::string gamePackName);

    Routine StartVerifyURL();
    Routine StartDownloadMainConfig();
    Routine CompareVersions();
    Routine GetTotalUpdateSize();
    Routine StartDownloadPack();
    Routine StartCopyCacheFile();
    Routine StartDispose();

    std::string InCache(std::string_view name) const { return store::GetCacheFileFullName(name, GamePackName); }
    std::string InStore(std::string_view name) const { return store::GetStoreFileFullName(name, GamePackName); }

    PackVersion offered;
    PackDifference difference;
};
