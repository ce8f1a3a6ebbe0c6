#pragma once

#include "resources/store/asset_bundle_manifest.h"
#include "resources/store/resources_manifest.h"
#include "resources/store/resources_packages.h"

/// Where packs lie: as shipped, in the package, and as a working copy in the store, which updates change. Each pack
/// has a folder of its name in lower case. See docs/resources.md.
namespace AssetBundlePacker::Common {

inline constexpr const char* MAIN_PACK = "mainapp";
inline constexpr const char* MAIN_MANIFEST_FILE = "AssetBundle";
inline constexpr const char* RESOURCES_MANIFEST_FILE = "ResourcesManifest.cfg";
inline constexpr const char* RESOURCES_PACKAGE_FILE = "ResourcesPackage.cfg";
inline constexpr const char* DOWNLOAD_CACHE_FILE = "DownloadCache.cfg";
inline constexpr std::array MAIN_CONFIG_NAME_ARRAY = {MAIN_MANIFEST_FILE, RESOURCES_MANIFEST_FILE};

/// The store, its twin in the package, and the store's folder for files on their way in.
std::string PATH();
std::string INITIAL_PATH();
std::string CACHE_PATH();
/// A download record for the whole store. Nothing keeps one: the updater keeps a record per pack, in the pack's folder
/// below `CACHE_PATH`.
std::string DOWNLOADCACHE_FILE_PATH();

/// Turns a server's address and a pack's name into the address of the pack's folder. Updates fail until it is set.
inline std::function<std::string(const std::string& url, const std::string& pack)>
    GetAssetBundleDownloadURLBySubGameFunc;
/// The address of the main pack's folder on a server.
std::string CalcAssetBundleDownloadURL(std::string_view url);

/// The setting `IsNeedHotFix`.
bool ReadsFromStore();

// With no file, these name the pack's folder, ending in "/".

/// Where a file is read from: the store or the package, as the settings say. Never write there.
std::string GetFileFullName(std::string_view file, std::string_view pack);
std::string GetStoreFileFullName(std::string_view file, std::string_view pack);
std::string GetInitialFileFullName(std::string_view file, std::string_view pack);
std::string GetCacheFileFullName(std::string_view file, std::string_view pack);

// These log a failure and go on.

Routine StartCopyFile(std::string source, std::string dest, bool* copied = nullptr);
/// From the package into the store.
Routine StartCopyInitialFile(std::string_view file, std::string_view pack, bool* copied = nullptr);
/// Deletes a file, or a folder with all in it, if it is there.
void Delete(const Path& path);
void MakeFolder(const Path& folder);

// The manifests are none when they are missing or damaged; the package list is then empty.

std::shared_ptr<AssetBundleManifest> LoadMainManifest(std::string_view pack);
std::shared_ptr<AssetBundleManifest> LoadMainManifestByPath(std::string_view fullName);
std::shared_ptr<ResourcesManifest> LoadResourcesManifest(std::string_view pack);
std::shared_ptr<ResourcesManifest> LoadResourcesManifestByPath(const Path& fullName);
ResourcesPackages LoadResourcesPackages(std::string_view pack);
ResourcesPackages LoadResourcesPackagesByPath(const Path& fullName);

}  // namespace AssetBundlePacker::Common

namespace store = AssetBundlePacker::Common;
