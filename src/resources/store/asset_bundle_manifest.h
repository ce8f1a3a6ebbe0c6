#pragma once

#include "engine/scene/type.h"
#include "resources/store/ordered_map.h"

/// A pack's dependency manifest, the one asset of its file "AssetBundle": every bundle, what it needs, and a hash of
/// its content. One that names a bundle outside the pack's folder counts as damaged.
class AssetBundleManifest : public Asset {
public:
    static constexpr const char* KIND = "dependency manifest";
    static constexpr const char* NAME = "AssetBundleManifest";
    static std::string FileName(std::string_view name) { return std::string(name) + ".json"; }
    static std::shared_ptr<AssetBundleManifest> Decode(const AssetEntry& entry);

    std::vector<std::string> GetAllAssetBundles() const;
    /// What the bundle needs, directly or through others; the nearest first.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
    /// 32 lower-case hexadecimal digits; empty for a bundle that is not listed.
    std::string GetAssetBundleHash(const std::string& bundle) const;
    bool Lists(const std::string& bundle) const { return bundles.Find(bundle) != nullptr; }

private:
    struct Record {
        static void Describe(Type<Record>& type);

        std::string Hash;
        std::vector<std::string> Dependencies;
    };

    OrderedMap<Record> bundles;
};
