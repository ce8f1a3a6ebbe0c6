#pragma once

#include "engine/scene/type.h"

/// "ResourcesPackage.cfg" as it is written.
struct ResourcesPackagesData {
    struct Package {
        static void Describe(Type<Package>& type);

        std::string Name;
        std::vector<std::string> AssetList;
    };

    static void Describe(Type<ResourcesPackagesData>& type);

    std::map<std::string, Package> Packages;
};

/// A pack's named groups of assets.
class ResourcesPackages {
public:
    /// False, and nothing changed, when the file is missing or does not parse.
    bool Load(const Path& fileName);
    const ResourcesPackagesData::Package* Find(const std::string& name) const;

    ResourcesPackagesData Data;
};
