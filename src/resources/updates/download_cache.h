#pragma once

#include "engine/scene/type.h"

/// "DownloadCache.cfg" as it is written.
struct DownloadCacheData {
    struct AssetBundle {
        static void Describe(Type<AssetBundle>& type);

        std::string AssetBundleName;
        std::string Hash;
    };

    static void Describe(Type<DownloadCacheData>& type);

    std::map<std::string, AssetBundle> AssetBundles;
};

/// The bundles that an update had fetched when it failed, so that the next one can skip them.
struct DownloadCache {
    /// False, and nothing changed, when the file is missing or does not parse.
    bool Load(const Path& fileName);
    bool Save(const Path& fileName) const;
    bool HasData() const { return !Data.AssetBundles.empty(); }
    bool Holds(const std::string& bundle, const std::string& hash) const;

    DownloadCacheData Data;
};
