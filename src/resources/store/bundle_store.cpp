/*
 * Builds the paths of pack files under three roots and loads a pack's manifests and package list
 * from them. The roots share one layout, so the same file and pack name give the matching places
 * in the package, the store and the cache. The loaders by pack name let the `IsNeedHotFix` setting
 * pick the root, then hand the path to their `ByPath` twins, which take a path from elsewhere too,
 * such as the cache.
 */
#include "resources/store/bundle_store.h"

#include "engine/core/text.h"
#include "foundation/settings/setting_reader.h"

namespace AssetBundlePacker::Common {
namespace {

std::string InPack(const std::string& root, std::string_view file, std::string_view pack) {
    // Only the pack is lowered; the file keeps its case. Root "R", pack "MainApp" and file "a.cfg"
    // give "R/mainapp/a.cfg", and an empty file gives "R/mainapp/".
    return fmt::format("{}/{}/{}", root, text::Lower(pack), file);
}

}  // namespace

std::string PATH() {
    return Platform::PERSISTENT_DATA_PATH() + "/AssetBundle";
}

std::string INITIAL_PATH() {
    return Platform::STREAMING_ASSETS_PATH() + "/AssetBundle";
}

std::string CACHE_PATH() {
    return PATH() + "/Cache";
}

std::string DOWNLOADCACHE_FILE_PATH() {
    return CACHE_PATH() + "/" + DOWNLOAD_CACHE_FILE;
}

std::string CalcAssetBundleDownloadURL(std::string_view url) {
    // Both "server" and "server/" give "server/AssetBundle/".
    return fmt::format("{}{}AssetBundle/", url, url.ends_with('/') ? "" : "/");
}

bool ReadsFromStore() {
    return SettingReader::AssetObject()->IsNeedHotFix;
}

std::string GetFileFullName(std::string_view file, std::string_view pack) {
    // The setting is asked at each call, so a path kept from before it changed may name the other
    // root.
    return InPack(ReadsFromStore() ? PATH() : INITIAL_PATH(), file, pack);
}

std::string GetStoreFileFullName(std::string_view file, std::string_view pack) {
    return InPack(PATH(), file, pack);
}

std::string GetInitialFileFullName(std::string_view file, std::string_view pack) {
    return InPack(INITIAL_PATH(), file, pack);
}

std::string GetCacheFileFullName(std::string_view file, std::string_view pack) {
    return InPack(CACHE_PATH(), file, pack);
}

Routine StartCopyFile(std::string source, std::string dest, bool* copied) {
    return FileHelper::CopyStreamingAssetsToFile(std::move(source), std::move(dest), copied);
}

Routine StartCopyInitialFile(std::string_view file, std::string_view pack, bool* copied) {
    return StartCopyFile(GetInitialFileFullName(file, pack), GetStoreFileFullName(file, pack), copied);
}

void Delete(const Path& path) {
    std::error_code error;
    // With an error code a failure does not throw, and a path that is not there counts as no
    // error.
    remove_all(path, error);
    if (error) logs::Error("Cannot delete {}: {}", path.string(), error.message());
}

void MakeFolder(const Path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (error) logs::Error("Cannot make {}: {}", folder.string(), error.message());
}

std::shared_ptr<AssetBundleManifest> LoadMainManifest(std::string_view pack) {
    return LoadMainManifestByPath(GetFileFullName(MAIN_MANIFEST_FILE, pack));
}

std::shared_ptr<AssetBundleManifest> LoadMainManifestByPath(std::string_view fullName) {
    const std::string path = text::Replace(fullName, "\\", "/");
    if (!files::Exists(path)) {
        logs::Error("No file exist: {}", path);
        return nullptr;
    }
    const auto bundle = Bundle::Open(path);
    if (!bundle) return nullptr;
    auto manifest = bundle->Load<AssetBundleManifest>(AssetBundleManifest::NAME);
    // Unloading must come after `Load`, which reads from the open bundle.
    bundle->Unload();
    return manifest;
}

std::shared_ptr<ResourcesManifest> LoadResourcesManifest(std::string_view pack) {
    return LoadResourcesManifestByPath(GetFileFullName(RESOURCES_MANIFEST_FILE, pack));
}

std::shared_ptr<ResourcesManifest> LoadResourcesManifestByPath(const Path& fullName) {
    return ResourcesManifest::Load(fullName);
}

ResourcesPackages LoadResourcesPackages(std::string_view pack) {
    return LoadResourcesPackagesByPath(GetFileFullName(RESOURCES_PACKAGE_FILE, pack));
}

ResourcesPackages LoadResourcesPackagesByPath(const Path& fullName) {
    ResourcesPackages packages;
    // The answer is not passed on: a failed read leaves the new object empty, and callers cannot
    // tell that from an empty list.
    packages.Load(fullName);
    return packages;
}

}  // namespace AssetBundlePacker::Common
