/*
 * Looks for an asset in one source after another until one has it. The load pattern decides
 * whether packs, built-in resources or both are tried, packs first. Within the packs, a miss may
 * lead to a second look in the main pack, under the main folder's path. A null result at one stage
 * is what lets the next one try.
 */
#include "resources/resources_manager.h"

#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "foundation/files/file_helper.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/bundles/asset_bundle_sub_game_manager.h"

namespace {

/// While the game quits, the manager may be gone.
template <class Manager>
std::shared_ptr<Asset> LoadFrom(const AssetType& type, std::string_view asset) {
    Manager* manager = Manager::Instance();
    return manager ? manager->LoadAsset(type, asset) : nullptr;
}

}  // namespace

// Unlike the template form, this one also turns to the main pack when the sub-game's pack lists
// the asset but fails to load it.
std::shared_ptr<Asset> ResourcesManager::Load(const AssetType& type, std::string_view asset, bool isMainApp) {
    return Load(type, asset, isMainApp, Fallback::Always);
}

std::shared_ptr<Asset> ResourcesManager::Load(const AssetType& type, std::string_view asset, bool isMainApp,
                                              Fallback fallback) {
    using enum LoadPatternEnum;
    const LoadPatternEnum pattern = (*LoadPattern)->ResourcesLoadPatternEnum();
    if (pattern == AssetBundle || pattern == All) {
        if (auto found = LoadFromPacks(type, asset, isMainApp, fallback)) return found;
    }
    return pattern == Original || pattern == All ? LoadResources(type, asset) : nullptr;
}

std::shared_ptr<Asset> ResourcesManager::LoadFromPacks(const AssetType& type, std::string_view asset, bool isMainApp,
                                                       Fallback fallback) {
    // A path in the main folder goes to the main pack even if the caller did not say so.
    const bool isMain = isMainApp || text::Contains(asset, MAINGAME_RESOURCES_DIRECTORY);
    auto found = isMain ? LoadFrom<AssetBundleManager>(type, asset) : LoadFrom<AssetBundleSubGameManager>(type, asset);
    if (found) return found;

    // "Assets/Game//ui/a.png" becomes "Assets/MainApp/ui/a.png"; a path without the sub-game
    // folder stays as it is.
    const std::string mainAsset = text::Replace(asset, SUBGAME_RESOURCES_DIRECTORY, MAINGAME_RESOURCES_DIRECTORY);
    if (fallback == Fallback::Always || AssetBundleManager::ShouldFallbackFromMain(mainAsset, asset)) {
        found = LoadFrom<AssetBundleManager>(type, mainAsset);
    }
    if (found) logs::Warning("Subapp res loading from main: {}", asset);
    return found;
}

std::shared_ptr<Asset> ResourcesManager::LoadResources(const AssetType& type, std::string_view asset) {
    const std::string name =
        FileHelper::AbsoluteToRelativePath(RESOURCES_LOCAL_DIRECTORY, FileHelper::GetPathWithoutExtension(asset));
    // With no built-in resources at all, the asset counts as missing.
    return assets::BuiltIn() ? assets::BuiltIn()->Load(type, name) : nullptr;
}

std::shared_ptr<Asset> ResourcesManager::LoadByRelativePath(const AssetType& type, std::string_view assetName) {
    // The double slash has to stay, as LoadFromPacks replaces exactly this text.
    return Load(type, SUBGAME_RESOURCES_DIRECTORY + std::string(assetName), false);
}

std::shared_ptr<Asset> ResourcesManager::LoadMainAppResource(const AssetType& type, std::string_view assetName) {
    return Load(type, MAINGAME_RESOURCES_DIRECTORY + std::string(assetName), true);
}
