/*
 * Reads a pack's manifest and answers questions about its bundles. Decode checks every name as it
 * loads, so the queries need not check paths again.
 */
#include "resources/store/asset_bundle_manifest.h"

#include <unordered_set>

void AssetBundleManifest::Record::Describe(Type<Record>& type) {
    type.Field("Hash", &Record::Hash).Field("Dependencies", &Record::Dependencies);
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Decode(const AssetEntry& entry) {
    auto manifest = std::make_shared<AssetBundleManifest>();
    Codec<OrderedMap<Record>>::Read(entry.ReadJson(), manifest->bundles, {.allowUnknownKeys = true});
    for (const auto& [name, record] : manifest->bundles) {
        // Dependencies are checked as well as listed names, since GetAllDependencies also returns
        // ones that have no record.
        if (!files::IsSafeRelative(name) || !std::ranges::all_of(record.Dependencies, files::IsSafeRelative)) {
            throw DataError("\"" + name + "\", or a bundle that it needs, lies outside its pack");
        }
    }
    return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, record] : bundles) names.push_back(name);
    return names;
}

// Searches breadth first, with `reached` as both queue and result. If a needs b and c, and b needs
// c and d, the answer for a is b, c, d. `seen` keeps shared bundles single and ends cycles.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> reached{bundle};
    std::unordered_set<std::string> seen{bundle};
    // Goes by index, because push_back may move the elements.
    for (size_t next = 0; next < reached.size(); ++next) {
        const Record* record = bundles.Find(reached[next]);
        if (!record) continue;
        for (const std::string& needed : record->Dependencies) {
            if (seen.insert(needed).second) reached.push_back(needed);
        }
    }
    // The bundle itself was only the starting point.
    reached.erase(reached.begin());
    return reached;
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& bundle) const {
    const Record* record = bundles.Find(bundle);
    return record ? record->Hash : "";
}
