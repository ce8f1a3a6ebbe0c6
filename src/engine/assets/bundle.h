#pragma once

#include <map>
#include <typeindex>

#include "engine/assets/asset.h"
#include "engine/core/zip.h"

/// How to find and decode one kind of asset.
struct AssetType {
    std::type_index id;
    const char* kind;
    std::string (*fileName)(std::string_view);
    std::shared_ptr<Asset> (*decode)(const AssetEntry&);

    template <class T>
    static AssetType Of() {
        return {typeid(T), T::KIND, &T::FileName,
                [](const AssetEntry& entry) -> std::shared_ptr<Asset> { return T::Decode(entry); }};
    }
};

/// A zip of assets, data only. It keeps what it has loaded, and stays open until `Unload`. Main thread only.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Logs an error and gives none when the file is missing or damaged.
    static std::shared_ptr<Bundle> Open(const Path& file);
    static std::shared_ptr<Bundle> FromBytes(std::string bytes);
    /// The open bundles, oldest first.
    static const std::vector<std::shared_ptr<Bundle>>& AllOpen();

    /// Forgets the bundle and what it has loaded. Assets that are still in use stay usable.
    void Unload();
    /// Unloads every open bundle.
    static void UnloadAll();

    /// None when the bundle has no such asset of that kind; a damaged one also logs an error.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(AssetType::Of<T>(), name));
    }
    std::shared_ptr<Asset> Load(const AssetType& type, std::string_view name);

    const ZipReader& Files() const { return zip; }

private:
    explicit Bundle(ZipReader zip) : zip(std::move(zip)) {}
    static std::shared_ptr<Bundle> Adopt(std::optional<ZipReader> zip, std::string_view source);

    ZipReader zip;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<Asset>, std::less<>>> loaded;
};
