/*
 * Turns a pack's manifest from JSON into a constant object that tells which bundles hold an asset
 * or scene, and a bundle's size, checksum and preload group. A load parses the text, checks the
 * bundle names, and then has `Build` invert the bundle list into tables by asset and by scene.
 * Questions about a bundle go to the raw records, by key; questions about a path go to the tables,
 * which answer with `AssetBundleName`. Passing such an answer on to `Find` relies on key and name
 * being equal.
 */
#include "resources/store/resources_manifest.h"

#include "engine/core/text.h"
#include "foundation/files/json_file.h"

namespace {

using Raw = ResourcesManifestRawData;

/// The names of bundles become paths that are written and deleted.
std::optional<Raw> WithSafeNames(std::optional<Raw> raw) {
    if (!raw) return raw;
    for (const auto& [name, record] : raw->AssetBundles) {
        // Both names are checked, as the record lists hand out the key and the tables hand out
        // `AssetBundleName`. A single bad record rejects the whole manifest.
        if (files::IsSafeRelative(name) && files::IsSafeRelative(record.AssetBundleName)) continue;
        logs::Error("The bundle \"{}\", named \"{}\", lies outside its pack", name, record.AssetBundleName);
        return std::nullopt;
    }
    return raw;
}

std::shared_ptr<ResourcesManifest> Make(std::optional<Raw> raw) {
    return raw ? std::make_shared<ResourcesManifest>(std::move(*raw)) : nullptr;
}

}  // namespace

void Raw::AssetBundle::Describe(Type<AssetBundle>& type) {
    // The strings are the keys in the file, odd spelling included, so renaming a member must leave
    // its string alone.
    type.Field("AssetBundleName", &AssetBundle::AssetBundleName)
        .Field("Assets", &AssetBundle::Assets)
        .Field("Scenes", &AssetBundle::Scenes)
        .Field("Size", &AssetBundle::Size)
        .Field("LoadOrder", &AssetBundle::LoadOrder)
        .Field("IsEmbeded", &AssetBundle::IsEmbeded)
        .Field("CompressSize", &AssetBundle::CompressSize)
        .Field("IsCompress", &AssetBundle::IsCompress)
        .Field("Crc", &AssetBundle::Crc);
}

std::string Raw::AssetBundle::ToString() const {
    // The checksum is printed in upper-case hex: 255 becomes "Crc:FF".
    return fmt::format("\n{}\nSize:{}\nCrc:{:X}", AssetBundleName, Size, Crc);
}

void Raw::Scene::Describe(Type<Scene>& type) {
    type.Field("SceneLevelName", &Scene::SceneLevelName)
        .Field("ScenePath", &Scene::ScenePath)
        .Field("SceneConfigPath", &Scene::SceneConfigPath);
}

void Raw::Describe(Type<Raw>& type) {
    type.Field("Version", &Raw::Version).Field("AssetBundles", &Raw::AssetBundles).Field("Scenes", &Raw::Scenes);
}

std::optional<Raw> Raw::Load(const Path& fileName) {
    return WithSafeNames(JsonFileReader::ReadFromFile<Raw>(fileName));
}

std::optional<Raw> Raw::LoadContent(std::string_view content) {
    return WithSafeNames(JsonFileReader::ReadFromString<Raw>(text::Trim(content)));
}

ResourcesManifestData Raw::Build() const {
    ResourcesManifestData data;
    for (const auto& [key, bundle] : AssetBundles) {
        // An asset gathers all its bundles in file order, while a scene keeps its first. If "a"
        // and then "b" both list asset "x" and scene "s", "x" maps to a and b, and "s" to a alone.
        for (const std::string& asset : bundle.Assets) data.AssetTable[asset].push_back(bundle.AssetBundleName);
        for (const std::string& scene : bundle.Scenes) data.SceneTable.try_emplace(scene, bundle.AssetBundleName);
    }
    return data;
}

std::shared_ptr<ResourcesManifest> ResourcesManifest::Load(const Path& fileName) {
    return Make(Raw::Load(fileName));
}

std::shared_ptr<ResourcesManifest> ResourcesManifest::LoadContent(std::string_view content) {
    return Make(Raw::LoadContent(content));
}

int64_t ResourcesManifest::DownloadSizeOf(const std::vector<std::string>& bundles) const {
    // Unsigned, so that a server's absurd sizes wrap round and do no worse.
    uint64_t total = 0;
    for (const std::string& name : bundles) {
        // An unknown name adds nothing and is not logged. A compressed bundle with Size 100 and
        // CompressSize 40 adds 40.
        if (const BundleRecord* record = Find(name)) total += record->DownloadSize();
    }
    return static_cast<int64_t>(total);
}

bool ResourcesManifest::CheckRawData(const std::string& bundle) const {
    // Emptiness is tested first, so in a manifest without bundles a named lookup logs that, not
    // the missing name.
    if (RawData.AssetBundles.empty()) {
        logs::Error("ResourcesManifest RawData is Empty");
        return false;
    }
    if (bundle.empty() || Find(bundle)) return true;
    logs::Error("ResourcesManifest RawData not contains: {}", bundle);
    return false;
}

const ResourcesManifest::BundleRecord* ResourcesManifest::GetAssetBundleInfo(const std::string& bundle) const {
    return CheckRawData(bundle) ? Find(bundle) : nullptr;
}

int64_t ResourcesManifest::GetAssetBundleSize(const std::string& bundle) const {
    const BundleRecord* record = GetAssetBundleInfo(bundle);
    // A result of 0 may also be the size in the record; `GetAssetBundleInfo` tells the two apart.
    return record ? record->Size : 0;
}

uint32_t ResourcesManifest::GetAssetBundleCrc(const std::string& bundle) const {
    const BundleRecord* record = GetAssetBundleInfo(bundle);
    // An unknown bundle gives 0, the same value that asks for no check.
    return record ? record->Crc : 0;
}

const Raw::Scene* ResourcesManifest::FindScene(const std::string& levelName) const {
    const Raw::Scene* scene = RawData.Scenes.Find(levelName);
    // The lookup has already given null if there are no scenes; this test only picks the message.
    if (RawData.Scenes.empty()) {
        logs::Error("RawData.Scenes.Count == 0");
    } else if (!scene) {
        logs::Error("RawData.Scenes.ContainsKey false:{}", levelName);
    }
    return scene;
}

std::string ResourcesManifest::GetAssetBundleNameByScene(const std::string& scenePath) const {
    if (const auto found = Data.SceneTable.find(scenePath); found != Data.SceneTable.end()) return found->second;
    logs::Error("Data.SceneTable.ContainsKey false:{}", scenePath);
    return "";
}

std::string ResourcesManifest::GetAssetBundleNameBySceneLevelName(const std::string& levelName) const {
    const Raw::Scene* scene = FindScene(levelName);
    // Goes from level name to scene path to bundle. The step that fails logs it, and the result is
    // an empty name.
    return scene ? GetAssetBundleNameByScene(scene->ScenePath) : "";
}

std::vector<std::string> ResourcesManifest::GetAllAssetBundleName(std::string& asset) const {
    constexpr const char* EXTENSIONS[] = {".png", ".prefab", ".bytes", ".jpg", ".psd"};
    const auto& table = Data.AssetTable;
    // A listed path returns before `asset` is touched; below, it is changed in place even if
    // nothing is found.
    if (table.contains(asset)) return table.at(asset);

    if (asset.ends_with(".png") || asset.ends_with(".webp")) {
        // An image path gets one more try, as binary data: "a.png" becomes "a.png.bytes". Only
        // this branch logs a miss.
        asset += ".bytes";
        if (!table.contains(asset)) logs::Error("Binary Image load failed: {}", asset);
    } else {
        asset += EXTENSIONS[0];
        // Each round swaps the last extension tried for the next and stops at a hit. If "a.bytes"
        // is listed, "a" goes through "a.png" and "a.prefab" to "a.bytes"; with no hit it ends as
        // "a.psd".
        for (size_t next = 1; next < std::size(EXTENSIONS) && !table.contains(asset); ++next) {
            asset = text::Replace(asset, EXTENSIONS[next - 1], EXTENSIONS[next]);
        }
    }
    return table.contains(asset) ? table.at(asset) : std::vector<std::string>();
}

std::vector<std::string> ResourcesManifest::GetSameLoadOrderAssetBundles(int loadOrder, bool isGeneral) const {
    std::vector<std::string> names;
    if (!CheckRawData()) return names;
    for (const auto& [name, bundle] : RawData.AssetBundles) {
        // With `isGeneral` the load order is ignored. An embedded bundle of order 3 is therefore
        // in the general list and not in group 3.
        if (isGeneral ? bundle.IsEmbeded : !bundle.IsEmbeded && bundle.LoadOrder == loadOrder) names.push_back(name);
    }
    return names;
}
