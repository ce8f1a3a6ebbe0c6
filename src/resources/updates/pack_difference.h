#pragma once

#include "resources/store/bundle_store.h"

/// One version of a pack, as its two manifests describe it.
struct PackVersion {
    std::shared_ptr<AssetBundleManifest> dependencies;
    std::shared_ptr<ResourcesManifest> resources;
};

/// The bundles that an update fetches and those that it deletes.
struct PackDifference {
    std::vector<std::string> download;
    std::vector<std::string> remove;
};

/// Added bundles, then changed ones whose file is there, less those that a failed update has fetched already. With no
/// whole `stored` version it is a first install. Version numbers are not compared: the server's content holds.
PackDifference CompareAssetBundleDifference(std::string_view pack, const PackVersion& stored,
                                            const PackVersion& offered);
