/*
 * Stores the names and hashes of fetched bundles as JSON and tells whether a bundle is recorded
 * with a given hash.
 */
#include "resources/updates/download_cache.h"

#include "foundation/files/json_file.h"

void DownloadCacheData::AssetBundle::Describe(Type<AssetBundle>& type) {
    type.Field("AssetBundleName", &AssetBundle::AssetBundleName).Field("Hash", &AssetBundle::Hash);
}

void DownloadCacheData::Describe(Type<DownloadCacheData>& type) {
    type.Field("AssetBundles", &DownloadCacheData::AssetBundles);
}

bool DownloadCache::Load(const Path& fileName) {
    return JsonFileReader::ReadFromFile(Data, fileName);
}

bool DownloadCache::Save(const Path& fileName) const {
    return JsonFileWriter::WriteToFile(Data, fileName);
}

bool DownloadCache::Holds(const std::string& bundle, const std::string& hash) const {
    const auto entry = Data.AssetBundles.find(bundle);
    // An empty hash matches nothing, not even an entry whose own hash is empty, so a bundle of
    // unknown hash never counts as held.
    return entry != Data.AssetBundles.end() && !hash.empty() && entry->second.Hash == hash;
}
