/*
 * Switches between sub-game packs, closing the old bundles before the new start-up begins.
 */
#include "resources/bundles/asset_bundle_sub_game_manager.h"

void AssetBundleSubGameManager::Launch(std::string_view gamePackName, bool isSkipAssetBundle) {
    UnloadBundles();
    BeginLaunch(gamePackName, isSkipAssetBundle);
}

bool AssetBundleSubGameManager::Relaunch(std::string_view gamePackName, bool isSkipAssetBundle) {
    if (IsReady && (gamePackName == GamePackName || IsFailed())) return false;
    // Bundles may stay uncopied only when the manager was ready before.
    Launch(gamePackName, IsReady && isSkipAssetBundle);
    return true;
}
