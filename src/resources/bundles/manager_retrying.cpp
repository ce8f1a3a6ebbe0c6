#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "foundation/files/encoding.h"
#include "foundation/files/web_loader.h"
#include "resources/bundles/asset_bundle_base_game_manager.h"

using Manager = AssetBundleBaseGameManager;

namespace {

constexpr int NOT_FOUND = 404;

/// The answer may come after whoever asked is gone, so it lands in a cell of its own.
Routine Ask(Manager::RetryPrompt prompt, bool& yes) {
    const auto answer = std::make_shared<std::optional<bool>>();
    if (prompt) prompt([answer](bool given) { *answer = given; });
    do {
        co_await NextFrame();
    } while (!answer->has_value());
    yes = **answer;
}

}  // namespace

Routine Manager::LoadMainManifest() {
    const std::string name = store::MAIN_MANIFEST_FILE;
    std::shared_ptr<AssetBundleManifest> fetched;
    const OnBundle take = [&](const BundlePtr& bundle) {
        fetched = bundle->Load<AssetBundleManifest>(AssetBundleManifest::NAME);
        bundle->Unload();
        assetbundleDic.erase(name);
    };
    const OnError log = [](const std::string& error) { logs::Error("{}", error); };

    for (bool again = true; again;) {
        Routine fetch = PreloadFromStore(name, take, nullptr, log);
        co_await fetch;
        if (fetched) MainManifest = fetched;
        if (fetched || !OnClickRetry) co_return;
        co_await Ask(OnClickRetry, again);
    }
    while (!MainManifest) co_await NextFrame();
}

Routine Manager::LoadResourcesManifest() {
    const HttpRequest get{.url = ResRoot() + store::RESOURCES_MANIFEST_FILE};
    for (bool again = true; again;) {
        logs::Info("----> {}", get.url);
        HttpResponse response;
        Routine fetch = web_loader::Fetch(get, response);
        co_await fetch;
        if (response.status == NOT_FOUND) {
            logs::Error("404: {}", get.url);
            co_return;
        }
        if (response.Succeeded()) {
            ResourcesManifest = ::ResourcesManifest::LoadContent(DecodeText(response.body, Encoding::Utf8));
            if (ResourcesManifest) co_return;
        } else {
            logs::Error("{}  Error\n{}", get.url, response.error);
        }
        if (!OnClickRetry) co_return;
        co_await Ask(OnClickRetry, again);
        logs::Warning("Retry ---> :{}", get.url);
    }
    while (!ResourcesManifest) co_await NextFrame();
}

Routine Manager::PreloadInitialFiles() {
    co_await LoadMainManifest();
    if (!MainManifest) {
        logs::Error("Not Main AssetBundle Loaded");
        co_return;
    }
    co_await LoadResourcesManifest();
    if (!ResourcesManifest) {
        logs::Error("Not ResourcesManifest Loaded");
        co_return;
    }
    ResourcesPackages = store::LoadResourcesPackages(store::MAIN_PACK);
    Version = ResourcesManifest->RawData.Version;
    IsReady = !IsFailed();
}

Routine Manager::CheckNetwork() {
    while (!isReachable("")) {
        bool yes = false;
        if (OnClickRetry) {
            co_await Ask(OnClickRetry, yes);
            logs::Info("Clicked: {}", yes ? "True" : "False");
        } else {
            co_await NextFrame();
        }
    }
}

Promise<Manager::BundlePtr> Manager::LoadAssetBundlePromise(const std::string& bundle) {
    Promise<BundlePtr> promise;
    if (const BundlePtr open = LoadAssetBundle(bundle)) {
        promise.Resolve(open);
    } else {
        PreloadAssetBundleWithDependenciesCo(bundle, promise.Resolver(), promise.Rejecter());
    }
    return promise;
}

Promise<std::shared_ptr<Asset>> Manager::LoadAssetPromise(const AssetType& type, std::string_view asset,
                                                          RetryPrompt onClickRetry) {
    if (!OnClickRetry) OnClickRetry = onClickRetry;
    Promise<std::shared_ptr<Asset>> promise;
    if (!IsReady) {
        promise.Reject(ClassName() + " is NOT ready");
        return promise;
    }
    std::string path = text::Lower(asset);
    const Names bundles = FindAllAssetBundleNameByAsset(path);
    if (bundles.empty()) {
        promise.Reject("can NOT find asset's assetbundles:" + path);
        return promise;
    }

    const auto loadFrom = [=](const BundlePtr& bundle) {
        const auto loaded = bundle->Load(type, path);
        loaded ? promise.Resolve(loaded) : promise.Reject(fmt::format("There is no {} \"{}\"", type.kind, path));
    };
    const auto onAnswer = [=, self = Ref<Manager>(this)](bool yes) {
        if (yes && self) self->LoadAssetPromise(type, path, onClickRetry).Then(promise.Resolver(), promise.Rejecter());
    };
    const auto onFailure = [=](const std::string& error) {
        try {
            onClickRetry ? onClickRetry(onAnswer) : promise.Reject(error);
        } catch (const std::exception& fault) {
            promise.Reject(fault.what());
        }
    };
    if (const BundlePtr open = OpenFirstOf(bundles, false)) {
        loadFrom(open);
    } else {
        LoadAssetBundlePromise(bundles.front()).Then(loadFrom, onFailure);
    }
    return promise;
}
