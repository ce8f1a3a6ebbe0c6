/*
 * Joins bundle paths onto a root inside the run's data folder and tests whether they exist on
 * disk.
 */
#include "shell/services/game_resource_manager.h"

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/scene/per_run.h"

namespace YUVEX {

const std::string& GameResourceManager::ResRoot() {
    // The data folder is the run's.
    static PerRun<std::string> root([] { return folders::Data().string() + "/AssetBundle/"; });
    return root;
}

std::string GameResourceManager::GetAssetBundlePath(const std::string& assetBundleName, const std::string& appName) {
    return ResRoot() + appName + "/" + assetBundleName;
}

bool GameResourceManager::CheckAssetBundleIsReady(const std::string& assetBundleName) {
    // The empty app name leaves two slashes in a row, as in "AssetBundle//menu", so the bundle is
    // sought directly in the root folder.
    return files::Exists(GetAssetBundlePath(assetBundleName, ""));
}

}  // namespace YUVEX
