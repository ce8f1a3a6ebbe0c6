/*
 * Answers which bundles hold an asset or a scene, and whether their files are there, from the
 * manifests that start-up has loaded. Before `IsReady` the lookups answer with nothing: those that
 * go through `BundlesOfAsset` do so quietly, while a direct call of the two finders logs an error.
 * `FindAllAssetNames` goes further than the manifests, and opens the bundle to read its list.
 */
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/bundles/asset_bundle_sub_game_manager.h"

using Manager = AssetBundleBaseGameManager;

bool Manager::ShouldFallbackFromMain(std::string_view mainAsset, std::string_view asset) {
    const Manager* main = AssetBundleManager::Instance();
    if (!main || !main->HasAsset(mainAsset)) return false;
    const Manager* subGame = AssetBundleSubGameManager::Instance();
    // A sub-game manager that is gone or not ready has no assets, so the main pack is then chosen.
    return !subGame || !subGame->HasAsset(asset);
}

bool Manager::IsOfPack(std::string_view bundle, std::string_view pack) {
    // The pack's name may stand anywhere in the bundle's, in either case: `Game001_ui` is of the
    // pack `game001`. Both names go into file paths, so each must be a relative one.
    return files::IsSafeRelative(bundle) && files::IsSafeRelative(pack) &&
           text::Contains(text::Lower(bundle), text::Lower(pack));
}

bool Manager::HasAsset(std::string_view asset) const {
    return std::ranges::any_of(BundlesOfAsset(asset), [&](const auto& name) { return IsOfPack(name, GamePackName); });
}

Manager::Names Manager::BundlesOfAsset(std::string_view asset) const {
    // A copy, because the lookup takes its argument by reference and may change it.
    std::string path = text::Lower(asset);
    return IsReady ? FindAllAssetBundleNameByAsset(path) : Names();
}

Manager::Names Manager::FindAllAssetBundleNameByAsset(std::string& asset) const {
    if (IsReady && ResourcesManifest) return ResourcesManifest->GetAllAssetBundleName(asset);
    if (IsReady) {
        logs::Error("ResourceManifest is null, can not load {}", asset);
    } else {
        logs::Error("{} not ready, can not load {}", Owner().name, asset);
    }
    return {};
}

std::string Manager::FindAssetBundleNameByScene(const std::string& scene) const {
    if (IsReady && ResourcesManifest) return ResourcesManifest->GetAssetBundleNameBySceneLevelName(scene);
    logs::Error("{} {}", ClassName(), IsReady ? "ResourcesManifest is null" : "is not ready");
    return "";
}

bool Manager::IsExist(const std::string& bundle) const {
    return IsReady && files::IsSafeRelative(bundle) && files::Exists(store::GetFileFullName(bundle, store::MAIN_PACK));
}

bool Manager::IsAssetExist(std::string_view asset) const {
    return std::ranges::any_of(BundlesOfAsset(asset), [&](const auto& name) { return IsExist(name); });
}

Manager::Names Manager::FindAllAssetNames(const std::string& bundle) {
    // The bundle stays open afterwards. One that cannot be opened gives an empty list.
    const BundlePtr open = LoadAssetBundle(bundle);
    Names names = open ? open->Files().Names() : Names();
    // A file's last extension only tells its kind of asset.
    for (std::string& name : names) name = Path(name).replace_extension();
    return names;
}

Manager::Names Manager::FindAllAssetBundleFilesNameByPackage(const std::string& package) const {
    constexpr const char* SCENES_OF_EVERY_PACKAGE[] = {"Game002_TestScene", "Game001_TestScene"};
    const ResourcesPackagesData::Package* listed = IsReady ? ResourcesPackages.Find(package) : nullptr;
    if (!listed) return {};

    Names needed;
    const auto need = [&](const std::string& bundle) {
        // Keeps each name once, in the order of first need: holders A, B, A give A, B. The empty
        // name, which stands for a scene that was not found, is dropped.
        if (!bundle.empty() && std::ranges::count(needed, bundle) == 0) needed.push_back(bundle);
    };
    // Taken by value, since the lookup may rewrite the path and the package's list must stay as it
    // is.
    for (std::string asset : listed->AssetList) {
        // The first holder is enough, as loading tries the holders in the same order.
        if (const Names holders = FindAllAssetBundleNameByAsset(asset); !holders.empty()) need(holders.front());
    }
    for (const char* scene : SCENES_OF_EVERY_PACKAGE) need(FindAssetBundleNameByScene(scene));
    return needed;
}

bool Manager::CheckAssetBundleIsEmbedded(const std::string& bundle) const {
    // Does not wait for `IsReady`, so it can answer as soon as the manifest is set. A bundle
    // without a record counts as not embedded.
    const auto* record = ResourcesManifest ? ResourcesManifest->Find(bundle) : nullptr;
    return record && record->IsEmbeded;
}
