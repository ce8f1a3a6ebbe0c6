/*
 * Works out which bundles an update fetches and which it deletes by comparing the stored and
 * offered manifests of a pack. The resource manifests show what was added, the dependency
 * manifests what was dropped or has another hash. Bundles that the download cache already holds
 * are taken out last.
 */
#include "resources/updates/pack_difference.h"

#include <set>

#include "resources/updates/download_cache.h"

namespace {

using Names = std::vector<std::string>;

Names RecordedNames(const ResourcesManifest& manifest) {
    Names names;
    for (const auto& [key, record] : manifest.RawData.AssetBundles) names.push_back(record.AssetBundleName);
    return names;
}

// Keeps the order of first appearance, as `insert` reports true only for a name not seen before.
Names EachOnce(std::initializer_list<Names> lists) {
    Names names;
    std::set<std::string> seen;
    for (const Names& list : lists) {
        std::ranges::copy_if(list, std::back_inserter(names),
                             [&](const auto& name) { return seen.insert(name).second; });
    }
    return names;
}

PackDifference FirstInstall(std::string_view pack, const AssetBundleManifest& offered) {
    Names all = offered.GetAllAssetBundles();
    std::erase_if(all, [&](const auto& name) { return files::Exists(store::GetCacheFileFullName(name, pack)); });
    return {.download = all};
}

}  // namespace

PackDifference CompareAssetBundleDifference(std::string_view pack, const PackVersion& stored,
                                            const PackVersion& offered) {
    if (!offered.dependencies || !offered.resources) return {};
    if (!stored.dependencies || !stored.resources) return FirstInstall(pack, *offered.dependencies);

    const AssetBundleManifest &before = *stored.dependencies, &after = *offered.dependencies;
    const Names oldRecords = RecordedNames(*stored.resources), newRecords = RecordedNames(*offered.resources);
    std::set<std::string> added(newRecords.begin(), newRecords.end());
    for (const std::string& name : oldRecords) added.erase(name);
    const Path folder = store::GetFileFullName("", pack);

    PackDifference difference;
    Names changed;
    // Say the stored manifests hold a, b and c, the offered ones b, c and d, and b has a new hash.
    // Then d is added, a is removed and b, if its file is there, is changed, while c falls
    // through. The download list becomes d, b.
    for (const std::string& name : EachOnce({before.GetAllAssetBundles(), after.GetAllAssetBundles(), newRecords})) {
        if (added.contains(name)) {
            difference.download.push_back(name);
        } else if (before.Lists(name) && !after.Lists(name)) {
            difference.remove.push_back(name);
        } else if (before.Lists(name) && before.GetAssetBundleHash(name) != after.GetAssetBundleHash(name)) {
            if (files::Exists(folder / name)) changed.push_back(name);
        }
    }
    std::ranges::move(changed, std::back_inserter(difference.download));

    DownloadCache fetched;
    fetched.Load(store::GetCacheFileFullName(store::DOWNLOAD_CACHE_FILE, pack));
    // Both tests are needed: a record with another hash is of a different version, and a record
    // without its file leaves nothing to use.
    std::erase_if(difference.download, [&](const std::string& name) {
        return fetched.Holds(name, after.GetAssetBundleHash(name)) && files::Exists(folder / name);
    });
    return difference;
}
