#pragma once

#include "engine/assets/bundle.h"

/// The built-in resources, and references between bundles.
namespace assets {

/// Opens the package's "resources.zip"; throws std::runtime_error with one line for the player when it cannot.
void OpenBuiltIn();
void SetBuiltIn(std::shared_ptr<Bundle> bundle);
const std::shared_ptr<Bundle>& BuiltIn();
/// For the game loop's shutdown: every bundle is unloaded, the built-in one too, so that the next run finds only the
/// bundles that it opens itself.
void ForgetRun();

/// A built-in resource, or none.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return BuiltIn() ? BuiltIn()->Load<T>(name) : nullptr;
}

/// What an asset of the bundle `from` means by a name: its own asset, else that of another open bundle, newest first.
std::shared_ptr<Asset> Resolve(const AssetType& type, std::string_view name, Bundle* from);

template <class T>
std::shared_ptr<T> Resolve(std::string_view name, Bundle* from) {
    return std::static_pointer_cast<T>(Resolve(AssetType::Of<T>(), name, from));
}

}  // namespace assets
