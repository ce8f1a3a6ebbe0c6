#pragma once

#include "engine/core/logs.h"
#include "engine/core/value.h"
#include "engine/scene/per_run.h"
#include "foundation/files/file_helper.h"
#include "foundation/settings/setting_asset.h"

/// Reads one settings asset from the built-in resources. `READER_T` names it with `AssetNameInResources` and
/// `SubGameAssetNameInResources`; the latter is looked for first.
template <class READER_T, class ASSET_T>
class IAssetObjectReader {
public:
    /// Null only when the build has no such asset. Every call reads the package's "settingasset.json" and lays it over
    /// the asset, so do not call this every frame, and an assignment lasts only for a field that the file does not
    /// name. A damaged file is logged and changes nothing.
    static ASSET_T* AssetObject() {
        // Read once a run, from the resources of that run.
        static PerRun<std::shared_ptr<ASSET_T>> cached;
        std::shared_ptr<ASSET_T>& asset = cached;
        if (!asset) asset = assets::Load<ASSET_T>(READER_T::SubGameAssetNameInResources);
        if (!asset) asset = assets::Load<ASSET_T>(READER_T::AssetNameInResources);
        if (!asset) {
            logs::Error("Resources 资源目录中无法找到 配置文件 -> {}", READER_T::AssetNameInResources);
            return nullptr;
        }
        const std::string overlay = FileHelper::ReadStreamingAssetsFileAllText("settingasset.json");
        if (!overlay.empty()) LayOver(overlay, *asset);
        return asset.get();
    }

private:
    /// All of the file or none of it, so that a mistake in one field leaves no settings half changed.
    static void LayOver(std::string_view overlay, ASSET_T& asset) {
        ASSET_T overlaid = asset;
        try {
            OverwriteFromJson(overlay, overlaid);
        } catch (const DataError& error) {
            logs::Error("The package's settingasset.json is damaged, and the settings stay as they are: {}",
                        error.what());
            return;
        }
        asset = std::move(overlaid);
    }
};

/// `SettingReader::AssetObject()->IsLogEnabled`.
struct SettingReader : IAssetObjectReader<SettingReader, SettingAsset> {
    static constexpr const char* AssetNameInResources = "SettingAsset";
    static constexpr const char* SubGameAssetNameInResources = "SubGameSettingAsset";
};
