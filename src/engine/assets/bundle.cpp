/*
 * Opens zips as bundles and decodes the assets in them, once per kind and name. An opened zip
 * joins one shared list. `Load` hands a kind's decoder an `AssetEntry`, whose `Read` goes back to
 * the same zip, and turns a `DataError` from decoding into a log line and no asset.
 */
#include "engine/assets/bundle.h"

#include "engine/core/logs.h"

namespace {

// Never destroyed: at exit the devices that assets live on may be gone already.
std::vector<std::shared_ptr<Bundle>>& OpenBundles() {
    static auto& bundles = *new std::vector<std::shared_ptr<Bundle>>;
    return bundles;
}

}  // namespace

std::string AssetEntry::Read() const {
    auto bytes = bundle->Files().Read(fileName);
    if (!bytes) throw DataError(fileName + " is missing or damaged");
    return std::move(*bytes);
}

Value AssetEntry::ReadJson() const {
    return Value::FromJson(Read());
}

std::shared_ptr<Bundle> Bundle::Open(const Path& file) {
    return Adopt(ZipReader::Open(file), file.string());
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
    return Adopt(ZipReader::FromBytes(std::move(bytes)), "in memory");
}

std::shared_ptr<Bundle> Bundle::Adopt(std::optional<ZipReader> zip, std::string_view source) {
    if (!zip) {
        logs::Error("The bundle {} is missing or damaged", source);
        return nullptr;
    }
    return OpenBundles().emplace_back(new Bundle(std::move(*zip)));
}

const std::vector<std::shared_ptr<Bundle>>& Bundle::AllOpen() {
    return OpenBundles();
}

void Bundle::Unload() {
    // Keeps this object alive while its place in the list is erased.
    const auto self = shared_from_this();
    // An asset that keeps its entry, as `AudioClip` does, holds the bundle, and the bundle holds
    // the asset. Clearing breaks that circle, or neither would be freed.
    loaded.clear();
    std::erase(OpenBundles(), self);
}

void Bundle::UnloadAll() {
    for (const std::shared_ptr<Bundle>& bundle : std::exchange(OpenBundles(), {})) bundle->loaded.clear();
}

std::shared_ptr<Asset> Bundle::Load(const AssetType& type, std::string_view name) {
    auto& ofType = loaded[type.id];
    if (const auto known = ofType.find(name); known != ofType.end()) return known->second;

    const AssetEntry entry{shared_from_this(), type.fileName(name)};
    if (!zip.Has(entry.fileName)) return nullptr;
    try {
        auto asset = type.decode(entry);
        if (asset) asset->SetName(name);
        // A missing or damaged file leaves nothing here, so a later `Load` tries it again.
        return ofType[std::string(name)] = asset;
    } catch (const DataError& error) {
        logs::Error("The {} \"{}\" is damaged: {}", type.kind, name, error.what());
        return nullptr;
    }
}
