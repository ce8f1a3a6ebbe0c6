/*
 * Launches the main pack, emptying the store first where the settings ask for it, before start-up
 * begins to fill it.
 */
#include "resources/bundles/asset_bundle_manager.h"

#include "engine/core/app.h"
#include "engine/core/prefs.h"
#include "foundation/settings/setting_reader.h"
#include "resources/store/local_game_state_info.h"
#include "world/save/keys.h"

void AssetBundleManager::Launch() {
    ClearErrorCache();
    BeginLaunch(store::MAIN_PACK, false);
}

bool AssetBundleManager::Relaunch() {
    if (!WaitForLaunch()) return false;
    Launch();
    return true;
}

void AssetBundleManager::ClearErrorCache() {
    const std::string clearedKey = keys::pref::StoreCleared(app::Version());
    if (!SettingReader::AssetObject()->IsClearCache || prefs::GetInt(clearedKey) != 0) return;

    std::error_code ignored;
    logs::Info("Delete cached assetbundle: {}", std::filesystem::exists(store::PATH(), ignored) ? "True" : "False");
    store::Delete(store::PATH());
    for (const std::string& game : MainApp::LocalGameStateInfo::Instance().GetGameList()) {
        // The name becomes part of a path that is deleted, so one that is not a plain relative
        // path is skipped.
        if (files::IsSafeRelative(game)) store::Delete(folders::Cache() / game);
    }
    // Set last, so that a run cut short empties the store again.
    prefs::SetInt(clearedKey, 1);
}
