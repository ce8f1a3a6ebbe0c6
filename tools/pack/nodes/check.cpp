/*
 * Checks the packed node trees against the bundles they will be loaded from. The built-in
 * resources come first and stay set while each bundle of the pack is opened with its dependencies
 * and checked. Faults are collected throughout and thrown together, one to a line.
 */
#include "pack/nodes/check.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/scene/node_loader.h"

namespace {

using OpenBundles = std::map<std::string, std::shared_ptr<Bundle>>;

void OpenWithDependencies(const PackContents& pack, const std::string& name, OpenBundles& open) {
    if (open.contains(name)) return;
    const BundleContents& bundle = *std::ranges::find(pack.bundles, name, &BundleContents::name);
    // Entered before the dependencies are followed, so that two bundles which need each other do
    // not recurse for ever. The name must exist in the pack, which BundlePlan ensures for needs.
    open[name] = Bundle::FromBytes(MakeBundle(bundle));
    for (const std::string& dependency : bundle.dependencies) OpenWithDependencies(pack, dependency, open);
}

void CheckBundle(const Packer& packer, Bundle& bundle, std::vector<std::string>& faults) {
    for (const auto& [entry, trees] : packer.nodes) {
        if (bundle.Files().Has(entry)) std::ranges::move(NodeLoader::Check(trees, &bundle), back_inserter(faults));
    }
}

}  // namespace

void CheckNodes(const Packer& packer, const std::string& resources, const PackContents& pack) {
    std::vector<std::string> faults;
    assets::SetBuiltIn(Bundle::FromBytes(resources));
    CheckBundle(packer, *assets::BuiltIn(), faults);
    for (const BundleContents& contents : pack.bundles) {
        OpenBundles open;
        OpenWithDependencies(pack, contents.name, open);
        // Only the bundle itself is checked, as its dependencies get rounds of their own.
        CheckBundle(packer, *open[contents.name], faults);
        for (const auto& [name, bundle] : open) bundle->Unload();
    }
    assets::BuiltIn()->Unload();
    assets::SetBuiltIn(nullptr);
    if (!faults.empty()) throw DataError(text::Join(faults, "\n"));
}
