#include "shell/services/game_resource_manager.h"

#include "engine/core/files.h"
#include "engine/core/folders.h"

namespace YUVEX {

const std::string& GameResourceManager::ResRoot() {
    static const std::string root = folders::Data().string() + "/AssetBundle/";
    return root;
}

std::string GameResourceManager::GetAssetBundlePath(const std::string& assetBundleName, const std::string& appName) {
    return ResRoot() + appName + "/" + assetBundleName;
}

bool GameResourceManager::CheckAssetBundleIsReady(const std::string& assetBundleName) {
    return files::Exists(GetAssetBundlePath(assetBundleName, ""));
}

}  // namespace YUVEX
