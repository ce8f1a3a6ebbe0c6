/*
 * Reads a pack's groups of assets from JSON and finds one by name.
 */
#include "resources/store/resources_packages.h"

#include "foundation/files/json_file.h"

void ResourcesPackagesData::Package::Describe(Type<Package>& type) {
    type.Field("Name", &Package::Name).Field("AssetList", &Package::AssetList);
}

void ResourcesPackagesData::Describe(Type<ResourcesPackagesData>& type) {
    type.Field("Packages", &ResourcesPackagesData::Packages);
}

bool ResourcesPackages::Load(const Path& fileName) {
    return JsonFileReader::ReadFromFile(Data, fileName);
}

// The pointer leads into `Data`, so it must not be kept across another `Load`. An unknown name
// gives null and logs nothing.
const ResourcesPackagesData::Package* ResourcesPackages::Find(const std::string& name) const {
    const auto found = Data.Packages.find(name);
    return found == Data.Packages.end() ? nullptr : &found->second;
}
