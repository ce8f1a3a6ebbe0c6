#pragma once

#include "engine/assets/bundle.h"
#include "engine/scene/per_run.h"
#include "resources/load_pattern.h"

/// Finds an asset by its project path: in the sub-game's pack, the main pack or the built-in resources, as the load
/// pattern allows. A miss is null.
class ResourcesManager {
public:
    static constexpr const char* RESOURCES_LOCAL_DIRECTORY = "Assets/Resources/";
    static constexpr const char* MAINGAME_RESOURCES_DIRECTORY = "Assets/MainApp/";
    /// Between its last two slashes goes a sub-game's own folder; this game is none.
    static constexpr const char* SUBGAME_RESOURCES_DIRECTORY = "Assets/Game//";

    static inline PerRun<std::shared_ptr<ILoadPattern>> LoadPattern{std::make_shared<DefaultLoadPattern>()};

    static std::shared_ptr<Asset> Load(const AssetType& type, std::string_view asset, bool isMainApp = false);
    /// This form falls back to the main pack only for an asset that the sub-game's pack does not list.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view asset, bool isMainApp = false) {
        return std::static_pointer_cast<T>(Load(AssetType::Of<T>(), asset, isMainApp, Fallback::IfUnlisted));
    }

    /// From the built-in resources, whatever the pattern.
    static std::shared_ptr<Asset> LoadResources(const AssetType& type, std::string_view asset);
    template <class T>
    static std::shared_ptr<T> LoadResources(std::string_view asset) {
        return std::static_pointer_cast<T>(LoadResources(AssetType::Of<T>(), asset));
    }

    /// By a path below `SUBGAME_RESOURCES_DIRECTORY`.
    static std::shared_ptr<Asset> LoadByRelativePath(const AssetType& type, std::string_view assetName);
    template <class T>
    static std::shared_ptr<T> LoadByRelativePath(std::string_view assetName) {
        return Load<T>(SUBGAME_RESOURCES_DIRECTORY + std::string(assetName));
    }

    /// By a path below `MAINGAME_RESOURCES_DIRECTORY`.
    static std::shared_ptr<Asset> LoadMainAppResource(const AssetType& type, std::string_view assetName);
    template <class T>
    static std::shared_ptr<T> LoadMainAppResource(std::string_view assetName) {
        return std::static_pointer_cast<T>(LoadMainAppResource(AssetType::Of<T>(), assetName));
    }

private:
    enum class Fallback { Always, IfUnlisted };

    static std::shared_ptr<Asset> Load(const AssetType& type, std::string_view asset, bool isMainApp,
                                       Fallback fallback);
    static std::shared_ptr<Asset> LoadFromPacks(const AssetType& type, std::string_view asset, bool isMainApp,
                                                Fallback fallback);
};

/// The same choice for scenes.
struct SceneResourcesManager {
    static constexpr const char* MAIN_APP_SCENE_PREFIX = "MainApp_";

    static inline PerRun<std::shared_ptr<ILoadPattern>> LoadPattern{std::make_shared<DefaultLoadPattern>()};
};
