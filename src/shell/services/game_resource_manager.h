#pragma once

#include <string>
#include <vector>

namespace YUVEX {

/// Where a bundle lies in the saved data's "AssetBundle" folder, and whether it is there. The scene operations are
/// for a loader that this game does not have: every scene answers not ready.
class GameResourceManager {
public:
    static std::string GetAssetBundlePath(const std::string& assetBundleName, const std::string& appName);
    static bool CheckAssetBundleIsReady(const std::string& assetBundleName);
    static bool LoadScene(const std::string& /*sceneName*/) { return false; }
    static bool CheckIsSceneReady(const std::string& /*sceneName*/) { return false; }
    /// None.
    static const std::vector<std::vector<std::string>>* GetSceneAssetBundles(const std::string& /*sceneName*/) {
        return nullptr;
    }

private:
    static const std::string& ResRoot();
};

}  // namespace YUVEX
