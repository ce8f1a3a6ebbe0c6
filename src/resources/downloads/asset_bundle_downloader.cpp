#include "resources/downloads/asset_bundle_downloader.h"

#include "engine/core/logs.h"
#include "resources/downloads/compress.h"
#include "resources/store/bundle_store.h"

AssetBundleDownloader::AssetBundleDownloader(std::string url, int poolSize) : URL(std::move(url)) {
    if (poolSize < 1) throw std::invalid_argument("a pool needs at least one download");
    while (std::ssize(pool) < poolSize) pool.push_back({WebRequestDownload::Create(URL, lock)});
}

std::shared_ptr<AssetBundleDownloader> AssetBundleDownloader::Create(std::string url, int poolSize) {
    return std::shared_ptr<AssetBundleDownloader>(new AssetBundleDownloader(std::move(url), poolSize));
}

bool AssetBundleDownloader::Start(Path newRoot, Names bundles, std::shared_ptr<const ResourcesManifest> newManifest) {
    const std::lock_guard guard(*lock);
    Abort();
    if (!newManifest) {
        code = emErrorCode::ParameterError;
        done = true;
        logs::Error("AssetBundleDownloader: Start -> resources_manifest is null");
        return false;
    }
    root = std::move(newRoot);
    manifest = std::move(newManifest);
    pending = std::move(bundles);
    completed.clear();
    failed.clear();
    stopped = false;
    done = false;
    code = emErrorCode::None;
    completedSize = 0;
    totalSize = manifest->DownloadSizeOf(pending);
    logs::Info("Download AssetBundle Size:{}", TotalSize());
    DownloadAll();
    return true;
}

void AssetBundleDownloader::Cancel() {
    Stop(&WebRequestDownload::Cancel);
}

void AssetBundleDownloader::Abort() {
    Stop(&WebRequestDownload::Abort);
}

void AssetBundleDownloader::Stop(void (WebRequestDownload::*how)()) {
    const std::lock_guard guard(*lock);
    stopped = true;
    for (const Slot& slot : pool) std::invoke(how, *slot.download);
}

AssetBundleDownloader::Names AssetBundleDownloader::Copy(const Names& list) const {
    const std::lock_guard guard(*lock);
    return list;
}

AssetBundleDownloader::Slot* AssetBundleDownloader::SlotOf(const std::optional<std::string>& bundle) {
    const auto slot = std::ranges::find(pool, bundle, &Slot::bundle);
    return slot == pool.end() ? nullptr : &*slot;
}

void AssetBundleDownloader::DownloadAll() {
    while (!stopped) {
        const auto next = std::ranges::find_if(pending, [this](const std::string& name) { return !SlotOf(name); });
        Slot* free = SlotOf(std::nullopt);
        if (next == pending.end() || !free) break;
        Download(std::string(*next), *free);
    }
    UpdateState();
}

void AssetBundleDownloader::Download(const std::string& bundle, Slot& slot) {
    const ResourcesManifest::BundleRecord* record = manifest->Find(bundle);
    if (!record || !files::IsSafeRelative(bundle)) {
        logs::Warning("AssetBundleDownloader.Download - AssetBundleName is invalid. ->{}", bundle);
        return Settle(bundle, failed);
    }
    const bool isCompressed = record->IsCompress;
    const std::string file = isCompressed ? Compress::GetCompressFileName(bundle) : bundle;
    logs::Info("<color=green>FILE</color>:\n{0}{1} \n=>\n{2}/{1}", URL, file, root.string());

    // The callbacks keep the downloader alive for as long as the download runs.
    const auto self = shared_from_this();
    const auto notify = [=](WebRequestDownload& download, int64_t bytes, float, float) {
        self->completedSize += bytes;
        // The last call also follows a body of the wrong length, whose bundle has been settled by then.
        if (bytes > 0 || !self->SlotOf(bundle)) return;
        self->OnArrived(bundle, download.fullName(), isCompressed);
        self->DownloadAll();
    };
    const auto error = [=](WebRequestDownload& download) {
        self->OnFailed(bundle, file, NameOf(download.errorCode()));
        self->DownloadAll();
    };
    slot.bundle = bundle;
    slot.download->Start(root, file, record->Size, notify, error);
}

void AssetBundleDownloader::OnArrived(const std::string& bundle, const Path& file, bool isCompressed) {
    if (isCompressed) {
        const bool decoded = Compress::DecompressFile(file, root / bundle);
        store::Delete(file);
        if (!decoded) return OnFailed(bundle, Compress::GetCompressFileName(bundle), "DecompressFailed");
    }
    Settle(bundle, completed);
    logs::Info("AssetBundleDownloader: Download Succeed ->{}  has {}", bundle, pending.size());
}

void AssetBundleDownloader::OnFailed(const std::string& bundle, const std::string& file, std::string_view reason) {
    logs::Info("AssetBundleDownloader: Download Failed ->{}  has {}", file, pending.size());
    Settle(bundle, failed);
    logs::Error("FAILED:\n{}      <----{}", file, reason);
}

void AssetBundleDownloader::Settle(const std::string& bundle, Names& outcome) {
    if (Slot* slot = SlotOf(bundle)) slot->bundle.reset();
    std::erase(pending, bundle);
    outcome.push_back(bundle);
}

void AssetBundleDownloader::UpdateState() {
    if (!failed.empty()) code = emErrorCode::DownloadFailed;
    if (!pending.empty() || done) return;
    for (size_t index = 0; index < failed.size(); ++index) logs::Error("FAILED ==>{}  <= {}", failed[index], index);
    done = true;
}
