#pragma once

#include "engine/scene/type.h"
#include "resources/store/ordered_map.h"

/// Where each asset and scene of a pack lies.
struct ResourcesManifestData {
    /// Asset path to the bundles that hold it.
    std::unordered_map<std::string, std::vector<std::string>> AssetTable;
    /// Scene path to the first bundle that holds it.
    std::unordered_map<std::string, std::string> SceneTable;
};

/// "ResourcesManifest.cfg" as it is written.
struct ResourcesManifestRawData {
    struct AssetBundle {
        static void Describe(Type<AssetBundle>& type);

        /// Of the file that a server offers.
        int64_t DownloadSize() const { return IsCompress ? CompressSize : Size; }
        std::string ToString() const;

        /// Its path below the pack's folder.
        std::string AssetBundleName;
        /// Project paths, in lower case.
        std::vector<std::string> Assets;
        std::vector<std::string> Scenes;
        int64_t Size = 0;
        /// Its preload group.
        int LoadOrder = 255;
        bool IsEmbeded = false;
        int64_t CompressSize = 0;
        bool IsCompress = false;
        /// 0 asks for no check.
        uint32_t Crc = 0;
    };

    struct Scene {
        static void Describe(Type<Scene>& type);

        std::string SceneLevelName;
        std::string ScenePath;
        std::string SceneConfigPath;
    };

    static void Describe(Type<ResourcesManifestRawData>& type);
    /// None for what is missing, does not parse, or names a bundle outside the pack's folder.
    static std::optional<ResourcesManifestRawData> Load(const Path& fileName);
    static std::optional<ResourcesManifestRawData> LoadContent(std::string_view content);

    ResourcesManifestData Build() const;

    uint32_t Version = 0;
    OrderedMap<AssetBundle> AssetBundles;
    OrderedMap<Scene> Scenes;
};

/// What a pack holds. It never changes once loaded, so any thread may read it.
class ResourcesManifest {
public:
    using BundleRecord = ResourcesManifestRawData::AssetBundle;

    /// None as for the raw data.
    static std::shared_ptr<ResourcesManifest> Load(const Path& fileName);
    static std::shared_ptr<ResourcesManifest> LoadContent(std::string_view content);
    explicit ResourcesManifest(ResourcesManifestRawData rawData) : RawData(std::move(rawData)), Data(RawData.Build()) {}

    const BundleRecord* Find(const std::string& bundle) const { return RawData.AssetBundles.Find(bundle); }
    /// How many bytes fetching these bundles takes.
    int64_t DownloadSizeOf(const std::vector<std::string>& bundles) const;

    // These log what they do not find, and answer false, null, 0 or an empty name.

    /// With no name: whether there is any bundle.
    bool CheckRawData(const std::string& bundle = "") const;
    const BundleRecord* GetAssetBundleInfo(const std::string& bundle) const;
    int64_t GetAssetBundleSize(const std::string& bundle) const;
    uint32_t GetAssetBundleCrc(const std::string& bundle) const;
    const ResourcesManifestRawData::Scene* FindScene(const std::string& levelName) const;
    std::string GetAssetBundleNameByScene(const std::string& scenePath) const;
    std::string GetAssetBundleNameBySceneLevelName(const std::string& levelName) const;

    /// The bundles that hold a lower-case path. A path that is not listed is tried with the usual extensions, and
    /// `asset` becomes the one tried last.
    std::vector<std::string> GetAllAssetBundleName(std::string& asset) const;
    /// The bundles of a preload group that are not embedded; with `isGeneral`, all that are.
    std::vector<std::string> GetSameLoadOrderAssetBundles(int loadOrder, bool isGeneral) const;

    const ResourcesManifestRawData RawData;
    const ResourcesManifestData Data;
};
