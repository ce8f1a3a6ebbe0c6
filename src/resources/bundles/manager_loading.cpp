/*
 * Turns an asset path or a scene name into an open bundle, and loads from it. The name is looked
 * up in the manifest, the bundles that hold it are tried in order, and each is opened after its
 * dependencies. Whichever manager is called, opening asks the sub-game's manager first and the
 * main one second, and the bundle is listed by the manager that opened it. Lookups need `IsReady`,
 * while opening a bundle by its name needs `MainManifest` and a pack name.
 */
#include "engine/core/app.h"
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "foundation/files/file_helper.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/bundles/asset_bundle_sub_game_manager.h"

using Manager = AssetBundleBaseGameManager;

namespace {

/// While the game quits, either manager may be gone.
Manager::BundlePtr OpenInEitherPack(const std::string& name) {
    Manager* subGame = AssetBundleSubGameManager::Instance();
    if (auto bundle = subGame ? subGame->LoadAssetBundle(name) : nullptr) return bundle;
    Manager* main = AssetBundleManager::Instance();
    return main ? main->LoadAssetBundle(name) : nullptr;
}

}  // namespace

std::shared_ptr<Asset> Manager::LoadAsset(const AssetType& type, std::string_view asset) {
    return LoadOrLog(type, asset, "is falid!  ");
}

std::shared_ptr<Asset> Manager::LoadOrLog(const AssetType& type, std::string_view asset, std::string_view failure) {
    try {
        std::string path(asset);
        // `path` goes in by reference and comes back in lower case, so the load must use it and
        // not `asset`.
        const BundlePtr bundle = OpenBundleOf(path);
        return bundle ? bundle->Load(type, path) : nullptr;
    } catch (const std::exception& error) {
        logs::Error("AssetBundleSubGameManager.LoadAsset {}{}", failure, error.what());
        return nullptr;
    }
}

std::shared_ptr<AssetRequest> Manager::LoadAssetAsync(const AssetType& type, std::string_view asset) {
    try {
        std::string path(asset);
        const BundlePtr bundle = OpenBundleOf(path);
        if (!bundle) return nullptr;
        auto request = std::make_shared<AssetRequest>();
        // The lambda copies the pointers and the path, since it runs after this function has
        // returned. `isDone` turns true even when the load gives null, so whoever polls must look
        // at `asset` too.
        app::Post([=] { *request = {.isDone = true, .asset = bundle->Load(type, path)}; });
        return request;
    } catch (const std::exception& error) {
        logs::Error("AssetBundleSubGameManager.LoadAsset is falid!\n{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> Manager::TryLoadAsset(const AssetType& type, std::string asset) {
    // Looked up once, for the opening and for the fetch. While the manager is not ready the list
    // is empty, and the fetch below then has nothing to do.
    const Names bundles = FindAllAssetBundleNameByAsset(asset);
    if (const BundlePtr bundle = OpenFirstOf(bundles, true)) return bundle->Load(type, asset);
    PreloadGivenAssetBundlesAsync(bundles);
    return nullptr;
}

Manager::BundlePtr Manager::OpenBundleOf(std::string& asset) {
    // Tested here so that an early call is answered quietly; the lookup below would log an error.
    if (!IsReady) return nullptr;
    asset = text::Lower(asset);
    return OpenFirstOf(FindAllAssetBundleNameByAsset(asset), true);
}

Manager::BundlePtr Manager::OpenFirstOf(const Names& bundles, bool isLogError) {
    for (const std::string& name : bundles) {
        // A bundle that fails leaves the turn to the next holder. The dependencies opened for it
        // stay listed, so a later try finds them at once.
        if (auto bundle = LoadAssetBundleAndDependencies(name, isLogError)) return bundle;
    }
    return nullptr;
}

Manager::BundlePtr Manager::LoadAssetBundleAndDependencies(const std::string& bundle, bool isLogError) {
    if (bundle.empty() || !MainManifest) {
        logs::Error("{}", bundle.empty() ? "assetbundlename is null!" : "Main manifest is null!");
        return nullptr;
    }
    // The names come from this manager's manifest, though either pack may supply the files. One
    // that is missing ends the attempt before the bundle itself is opened.
    for (const std::string& needed : MainManifest->GetAllDependencies(bundle)) {
        if (OpenInEitherPack(needed)) continue;
        if (isLogError) logs::Error("{}'s Dependencie AssetBundle can't find. Name is {}!", bundle, needed);
        return nullptr;
    }
    return OpenInEitherPack(bundle);
}

Manager::BundlePtr Manager::LoadAssetBundle(const std::string& bundle) {
    return GamePackName.empty() ? nullptr : LoadAssetBundle(bundle, GamePackName);
}

Manager::BundlePtr Manager::LoadAssetBundle(const std::string& bundle, std::string_view pack) {
    if (!MainManifest) return nullptr;
    // Comes before the test of the pack and the look at the disk, so a bundle that a request has
    // brought is served from memory.
    if (auto open = FindOpen(bundle)) return open;
    if (!IsOfPack(bundle, pack)) return nullptr;

    std::string file = store::GetFileFullName(bundle, pack);
    if (!files::Exists(file)) {
        file = store::GetStoreFileFullName(bundle, pack);
        FileHelper::SyncCopyStreamingAssetsToFile(store::GetInitialFileFullName(bundle, pack), file);
    }
    // Tested again, because the copy above may have brought nothing; the answer is then null.
    return files::Exists(file) ? Keep(bundle, Bundle::Open(file)) : nullptr;
}

bool Manager::CheckIsSceneReady(const std::string& scene) {
    // Asking opens the scene's bundles, and they stay open for `LoadSceneAsync`. Only the message
    // about a missing dependency is held back; `OpenScene` still warns.
    return OpenScene(scene, false);
}

std::shared_ptr<SceneLoad> Manager::LoadSceneAsync(const std::string& scene, scenes::Mode mode) {
    try {
        return IsReady && OpenScene(scene, true) ? scenes::LoadAsync(scene, mode) : nullptr;
    } catch (const std::exception& error) {
        logs::Error("AssetBundleManager.LoadAsset is falid!\n{}", error.what());
        return nullptr;
    }
}

bool Manager::OpenScene(const std::string& scene, bool isLogError) {
    const std::string bundle = FindAssetBundleNameByScene(scene);
    if (bundle.empty()) return false;
    if (LoadAssetBundleAndDependencies(bundle, isLogError)) return true;
    logs::Warning("AssetBundleManager.LoadScene() - Can't Load AssetBundle({})", bundle);
    return false;
}

Manager::BundlePtr Manager::FindOpen(const std::string& bundle) const {
    const auto found = assetbundleDic.find(bundle);
    return found == assetbundleDic.end() ? nullptr : found->second;
}

Manager::BundlePtr Manager::Keep(const std::string& name, const BundlePtr& bundle) {
    if (!bundle) return nullptr;
    // An entry that exists is left alone. If two loads of one bundle both finish, the second is
    // given the first one's object and its own is unloaded. Waiters on a shared request bring the
    // same object, and the comparison keeps that one from being unloaded.
    const BundlePtr& listed = assetbundleDic.try_emplace(name, bundle).first->second;
    if (listed != bundle) bundle->Unload();
    return listed;
}

void Manager::UnloadBundles() {
    // The map is emptied before the first unload, so `FindOpen` can no longer answer with a bundle
    // that is being closed.
    for (const auto& [name, bundle] : std::exchange(assetbundleDic, {})) bundle->Unload();
}
