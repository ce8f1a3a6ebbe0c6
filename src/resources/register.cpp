#include "resources/register.h"

#include "resources/bundles/asset_bundle_manager.h"
#include "resources/bundles/asset_bundle_sub_game_manager.h"

void RegisterResources() {
    RegisterComponents<AssetBundleManager, AssetBundleSubGameManager>();
}
