/*
 * Two kinds of asset that read their whole file while decoding and keep the result, not the entry.
 * Damage therefore shows at once, as a `DataError` that passes through `Decode` to `Bundle::Load`,
 * which logs it and gives no asset.
 */
#pragma once

#include "engine/assets/asset.h"

/// A text file.
struct TextAsset : Asset {
    static constexpr const char* KIND = "text";
    static std::string FileName(std::string_view name) { return std::string(name) + ".txt"; }
    static std::shared_ptr<TextAsset> Decode(const AssetEntry& entry) {
        auto asset = std::make_shared<TextAsset>();
        asset->text = entry.Read();
        return asset;
    }

    std::string text;
};

/// A table or any other plain data.
struct DataAsset : Asset {
    static constexpr const char* KIND = "table";
    static std::string FileName(std::string_view name) { return std::string(name) + ".json"; }
    static std::shared_ptr<DataAsset> Decode(const AssetEntry& entry) {
        auto asset = std::make_shared<DataAsset>();
        asset->data = entry.ReadJson();
        return asset;
    }

    Value data;
};
