/*
 * Finds assets by name, in the built-in bundle or across the open ones. `Load` gives nothing until
 * `OpenBuiltIn` or `SetBuiltIn` has supplied a bundle.
 */
#include "engine/assets/assets.h"

#include "engine/core/folders.h"

namespace assets {
namespace {

std::shared_ptr<Bundle> builtIn;

}  // namespace

void OpenBuiltIn() {
    const Path file = folders::Package() / "resources.zip";
    if (!ZipReader::Open(file)) throw std::runtime_error("the game's package is missing or damaged: " + file.string());
    SetBuiltIn(Bundle::Open(file));
}

void SetBuiltIn(std::shared_ptr<Bundle> bundle) {
    builtIn = std::move(bundle);
}

const std::shared_ptr<Bundle>& BuiltIn() {
    return builtIn;
}

void ForgetRun() {
    builtIn.reset();
    Bundle::UnloadAll();
}

std::shared_ptr<Asset> Resolve(const AssetType& type, std::string_view name, Bundle* from) {
    std::shared_ptr<Asset> asset = from ? from->Load(type, name) : nullptr;
    const auto& open = Bundle::AllOpen();
    // Counts down from the newest: with three open it tries 2, 1, 0 and stops at the first hit,
    // passing over `from`, which was asked already.
    for (size_t index = open.size(); !asset && index-- > 0;) {
        if (open[index].get() != from) asset = open[index]->Load(type, name);
    }
    return asset;
}

}  // namespace assets
