#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"

class Bundle;

/// One file of a bundle. An asset may keep its entry, so as to read it only when it is needed.
struct AssetEntry {
    std::shared_ptr<Bundle> bundle;
    std::string fileName;

    // Both throw `DataError` when the file is damaged.
    std::string Read() const;
    Value ReadJson() const;
};

/// Base of everything that is loaded by name and shared through `std::shared_ptr`. A kind of asset `T` declares:
///
///     static constexpr const char* KIND = "picture";                 // what messages call it
///     static std::string FileName(std::string_view name);            // its file in a bundle
///     static std::shared_ptr<T> Decode(const AssetEntry& entry);     // throws DataError
///
/// Decoding is cheap and needs no device, because the pack tool loads whatever the content refers to.
class Asset {
public:
    virtual ~Asset() = default;

    /// The name that it was loaded by; empty for one made at run time.
    const std::string& Name() const { return assetName; }
    void SetName(std::string_view name) { assetName = name; }

private:
    std::string assetName;
};
