#pragma once

#include "resources/bundles/asset_bundle_base_game_manager.h"

/// Serves the main pack. It begins its start-up as soon as it exists; wait until `WaitForLaunch` holds.
class AssetBundleManager : public SceneSingleton<AssetBundleManager, AssetBundleBaseGameManager> {
public:
    /// Starts afresh; bundles that are open stay open.
    void Launch();
    /// The same, unless start-up is still running.
    bool Relaunch();
    /// Empties the store and the sub-games' caches, once for each version of the game, if the settings ask for it.
    static void ClearErrorCache();

private:
    void Init() override { Launch(); }
};
