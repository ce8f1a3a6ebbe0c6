#pragma once

#include "resources/updates/download_run.h"

enum class PackageDownloadState { None, VerifyURL, DownloadAssetBundle, Completed, Failed, Cancel, Abort };

/// Completes the main pack: fetches each bundle that its manifest lists and its folder lacks.
class PackageDownloader : public DownloadRun<PackageDownloader, PackageDownloadState> {
public:
    /// The first of `packs` names the folder of the store that the bundles go to. False while the main pack is not
    /// ready, or a run is under way.
    bool StartDownload(Urls servers, std::vector<std::string> packs);

private:
    Routine StartVerifyURL();
    Routine StartDownloadPack();

    std::string folder;
};
