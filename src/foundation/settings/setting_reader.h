#pragma once

#include "engine/core/logs.h"
#include "foundation/files/file_helper.h"
#include "foundation/settings/setting_asset.h"

/// Reads one settings asset from the built-in resources. `READER_T` names it with `AssetNameInResources` and
/// `SubGameAssetNameInResources`; the latter is looked for first.
template <class READER_T, class ASSET_T>
class IAssetObjectReader {
public:
    /// Null only when the build has no such asset. Every call reads the package's "settingasset.json" and lays it over
    /// the asset, so do not call this every frame, and an assignment lasts only for a field that the file does not
    /// name. Throws `DataError` when that file is damaged.
    static ASSET_T* AssetObject() {
        static std::shared_ptr<ASSET_T> asset;
        if (!asset) asset = assets::Load<ASSET_T>(READER_T::SubGameAssetNameInResources);
        if (!asset) asset = assets::Load<ASSET_T>(READER_T::AssetNameInResources);
        if (!asset) {
            logs::Error("Resources 资源目录中无法找到 配置文件 -> {}", READER_T::AssetNameInResources);
            return nullptr;
        }
        const std::string overlay = FileHelper::ReadStreamingAssetsFileAllText("settingasset.json");
        if (!overlay.empty()) OverwriteFromJson(overlay, *asset);
        return asset.get();
    }
};

/// `SettingReader::AssetObject()->IsLogEnabled`.
struct SettingReader : IAssetObjectReader<SettingReader, SettingAsset> {
    static constexpr const char* AssetNameInResources = "SettingAsset";
    static constexpr const char* SubGameAssetNameInResources = "SubGameSettingAsset";
};
