#include "engine/core/app.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "foundation/settings/setting_reader.h"
#include "resources/bundles/asset_bundle_base_game_manager.h"
#include "world/save/keys.h"

using Manager = AssetBundleBaseGameManager;

void Manager::Describe(Type<Manager>& type) {
    type.Watch("GamePackName", &Manager::GamePackName)
        .Watch("IsReady", &Manager::IsReady)
        .Watch("ErrorCode", [](const Manager& manager) { return std::string(NameOf(manager.ErrorCode)); })
        .Watch("Version", &Manager::Version);
}

std::string Manager::ResRoot() const {
    return store::GetStoreFileFullName("", GamePackName);
}

void Manager::BeginLaunch(std::string_view pack, bool isSkipAssetBundle) {
    GamePackName = text::Lower(pack);
    IsReady = false;
    ErrorCode = emErrorCode::None;
    StopRoutines();
    mCacheRequests.clear();
    if (files::IsSafeRelative(GamePackName)) {
        StartRoutine(Preprocess(isSkipAssetBundle));
    } else {
        MainManifest = nullptr;
        Error(emErrorCode::InvalidPackageName, GamePackName);
    }
}

Routine Manager::Preprocess(bool isSkipAssetBundle) {
    store::MakeFolder(ResRoot());
    std::shared_ptr<::ResourcesManifest> working;
    bool needsCopy = !files::Exists(store::GetFileFullName(store::RESOURCES_MANIFEST_FILE, GamePackName));
    if (!needsCopy) {
        const std::string shipped = store::GetInitialFileFullName(store::RESOURCES_MANIFEST_FILE, GamePackName);
        const std::string cached = store::GetCacheFileFullName(store::RESOURCES_MANIFEST_FILE, GamePackName);
        bool copied = false;
        co_await store::StartCopyFile(shipped, cached, &copied);
        // Without the copy, what lies in the cache is a server's manifest from an update that failed.
        if (const auto packaged = copied ? store::LoadResourcesManifestByPath(cached) : nullptr) {
            working = store::LoadResourcesManifest(GamePackName);
            needsCopy = NeedsCopy(working.get(), *packaged);
        }
        store::Delete(cached);
    }
    if (needsCopy) co_await CopyAllInitialFiles(isSkipAssetBundle);
    if (!PreprocessFinished(needsCopy ? nullptr : working)) {
        logs::Error("{}  assetbundle manager Launch Fail!", GamePackName);
    }
}

bool Manager::NeedsCopy(const ::ResourcesManifest* working, const ::ResourcesManifest& packaged) const {
    if (!working) {
        logs::Info("{}  COPY TRUE: ResourcesManifest Null", GamePackName);
        return true;
    }
    const uint32_t stored = working->RawData.Version, shipped = packaged.RawData.Version;
    if (stored < shipped) {
        logs::Info("{}  COPY TRUE: Current Version smaller than Resource Version :{}  <  {}", GamePackName, stored,
                   shipped);
        return true;
    }
    // A copy that did not end, or a store that could not launch the game, is not trusted whatever its version says.
    const std::string finishedKey = keys::pref::PackCopyFinished(GamePackName);
    if (prefs::GetInt(finishedKey, 1) == 0) {
        logs::Info("{}  COPY TRUE: Current Version {} Resource Version :{}  {}  {}     {}:0", GamePackName,
                   stored == shipped ? "==" : "!=", stored, stored == shipped ? "==" : "!=", shipped, finishedKey);
        return true;
    }
    SettingAsset& settings = *SettingReader::AssetObject();
    if (settings.isSingleGameApp && prefs::GetString(keys::pref::PackCopiedVersion(GamePackName)) != app::Version()) {
        logs::Info("{}  do_initial_copy ===> Sub true", GamePackName);
        settings.IsNeedHotFix = true;
        return true;
    }
    return false;
}

Routine Manager::CopyAllInitialFiles(bool isSkipAssetBundle) {
    logs::Info("{}  Start => CopyAllInitialFiles", GamePackName);
    // The pack is then read where it was shipped.
    if (!store::ReadsFromStore()) co_return;

    // On disk before any file changes, so that the next start repeats a copy that is cut short or fails.
    const std::string finishedKey = keys::pref::PackCopyFinished(GamePackName);
    prefs::SetInt(finishedKey, 0);
    prefs::Save();

    bool whole = true;
    for (const char* file : store::MAIN_CONFIG_NAME_ARRAY) {
        bool copied = false;
        co_await store::StartCopyInitialFile(file, GamePackName, &copied);
        whole &= copied;
    }
    const auto manifest = store::LoadResourcesManifest(GamePackName);
    if (!manifest) {
        logs::Warning("{}  Can't load ResourcesManifest file!", GamePackName);
        co_return;
    }
    if (!isSkipAssetBundle) {
        logs::Info("{}   => CopyAllInitialFiles : copy assetbundle", GamePackName);
        for (const auto& entry : manifest->RawData.AssetBundles) {
            const std::string& bundle = entry.second.AssetBundleName;
            if (text::Lower(bundle).starts_with(GamePackName)) co_await CopyBundle(bundle, whole);
        }
    }
    if (!whole) co_return;
    prefs::SetInt(finishedKey, 1);
    if (isSkipAssetBundle) co_return;
    prefs::SetString(keys::pref::PackCopiedVersion(GamePackName), app::Version());
    logs::Info("{} => CopyAllInitialFiles End", GamePackName);
}

Routine Manager::CopyBundle(std::string bundle, bool& whole) {
    logs::Info("{}    => CopyAllInitialFiles : {}", GamePackName, bundle);
    const Path file = ResRoot() + bundle;
    const Path folder = file.parent_path();
    // The folder of a bundle that has none of its own is the whole pack.
    if (std::error_code ignored; Path(bundle).has_parent_path() && exists(folder, ignored)) {
        logs::Info("{}   Delete directory:{}", GamePackName, folder.string());
        store::Delete(folder);
    }
    store::Delete(file);
    store::MakeFolder(folder);

    if (SettingReader::AssetObject()->IsRealtimeHotFix) {
        co_await NextFrame();
    } else {
        bool copied = false;
        co_await store::StartCopyInitialFile(bundle, GamePackName, &copied);
        whole &= copied;
    }
}

bool Manager::PreprocessFinished(std::shared_ptr<::ResourcesManifest> current) {
    MainManifest = store::LoadMainManifest(GamePackName);
    if (!MainManifest) {
        Error(emErrorCode::LoadMainManifestFailed, GamePackName + " Can't load MainManifest file!");
        return false;
    }
    ResourcesManifest = current ? current : store::LoadResourcesManifest(GamePackName);
    if (!ResourcesManifest) {
        Error(emErrorCode::LoadResourcesManiFestFailed, GamePackName + " Can't load ResourcesInfo file!");
        return false;
    }
    ResourcesPackages = store::LoadResourcesPackages(GamePackName);
    Version = ResourcesManifest->RawData.Version;
    IsReady = !IsFailed();
    logs::Info("{0} AssetbundleSubGameManager launch finish:{0}", GamePackName);
    return true;
}

void Manager::Error(emErrorCode code, std::string_view message) {
    ErrorCode = code;
    logs::Warning("[AssetBundleError] - {}{}{}", NameOf(code), message.empty() ? "" : "\n", message);
}
