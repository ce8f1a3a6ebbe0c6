#pragma once

#include "resources/bundles/asset_bundle_base_game_manager.h"

/// Serves the pack of one sub-game at a time. Until one is launched it is idle, and every load falls to the main pack.
class AssetBundleSubGameManager : public SceneSingleton<AssetBundleSubGameManager, AssetBundleBaseGameManager> {
public:
    /// Closes the bundles of the pack before. With `isSkipAssetBundle`, bundles are copied only when they are needed.
    void Launch(std::string_view gamePackName, bool isSkipAssetBundle = false);
    /// The same, unless that pack is ready already.
    bool Relaunch(std::string_view gamePackName, bool isSkipAssetBundle = false);
};
