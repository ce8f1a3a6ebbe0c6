#pragma once

#include "resources/downloads/web_request_download.h"
#include "resources/error_code.h"
#include "resources/store/resources_manifest.h"

/// Fetches a list of bundles into a pack's folder through a pool of downloads, and decodes the compressed ones, all
/// off the main thread. One bundle's failure does not stop the others. Its owner polls it.
class AssetBundleDownloader : public std::enable_shared_from_this<AssetBundleDownloader> {
public:
    using Names = std::vector<std::string>;

    static constexpr int CONCURRENCE_DOWNLOAD_NUMBER = 1;

    /// `url` is the pack's folder on the server. Throws std::invalid_argument for a pool of less than one.
    static std::shared_ptr<AssetBundleDownloader> Create(std::string url, int poolSize = CONCURRENCE_DOWNLOAD_NUMBER);

    /// Aborts the run before. False, with `ParameterError`, when there is no manifest.
    bool Start(Path root, Names bundles, std::shared_ptr<const ResourcesManifest> manifest);
    /// These start no further bundle, and pass the word to the downloads. After `Abort` no file is touched any more.
    void Cancel();
    void Abort();

    /// No bundle is pending. Once this holds, `ErrorCode` is final.
    bool IsDone() const { return done; }
    emErrorCode ErrorCode() const { return code; }
    bool IsFailed() const { return code != emErrorCode::None; }
    int64_t CompletedSize() const { return completedSize; }
    int64_t TotalSize() const { return totalSize; }
    Names ImcompleteDownloads() const { return Copy(pending); }
    /// In the order of their arrival.
    Names CompleteDownloads() const { return Copy(completed); }
    Names FailedDownloads() const { return Copy(failed); }

    const std::string URL;

private:
    struct Slot {
        std::shared_ptr<WebRequestDownload> download;
        /// None while the download is free.
        std::optional<std::string> bundle;
    };

    AssetBundleDownloader(std::string url, int poolSize);

    Names Copy(const Names& list) const;
    void Stop(void (WebRequestDownload::*how)());
    void DownloadAll();
    void Download(const std::string& bundle, Slot& slot);
    Slot* SlotOf(const std::optional<std::string>& bundle);
    void OnArrived(const std::string& bundle, const Path& file, bool isCompressed);
    void OnFailed(const std::string& bundle, const std::string& file, std::string_view reason);
    void Settle(const std::string& bundle, Names& outcome);
    void UpdateState();

    /// Shared with the pool, whose callbacks therefore hold it already.
    const std::shared_ptr<WebRequestDownload::Lock> lock = std::make_shared<WebRequestDownload::Lock>();
    std::vector<Slot> pool;
    Path root;
    std::shared_ptr<const ResourcesManifest> manifest;
    Names pending;
    Names completed;
    Names failed;
    bool stopped = false;

    std::atomic<bool> done = false;
    std::atomic<emErrorCode> code = emErrorCode::None;
    std::atomic<int64_t> completedSize = 0;
    std::atomic<int64_t> totalSize = 0;
};
