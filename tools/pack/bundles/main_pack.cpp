/*
 * Carries out the bundle plan: moves the claimed entries from the packer into the main pack, then
 * makes the pack's files and settles their version. TakeMainPack changes the packer, so whatever
 * is packed from its entries afterwards lacks the claimed folders. MainPackFiles compares the new
 * pack with the one in the package to learn whether the version must rise.
 */
#include "pack/bundles/main_pack.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "pack/bundles/bundle_plan.h"

namespace {

BundleContents DescribeBundle(const Value::Member& plan, const FileMap& entries) {
    BundleContents bundle{.name = plan.key};
    for (const auto& [path, name] : plan.value["assets"].AsMap()) {
        const auto entry = entries.find(name.AsText());
        if (entry == entries.end()) name.Fail(fmt::format("unknown asset {}", name.ToJson()));
        // The extension comes from the entry, not from the project path.
        bundle.assets.push_back({path, Path(entry->first).extension(), entry->second});
    }
    for (const Value& needed : plan.value["needs"].AsList()) bundle.dependencies.push_back(needed.AsText());
    if (const Value* order = plan.value.Find("loadOrder")) bundle.loadOrder = order->AsInt();
    if (const Value* embedded = plan.value.Find("embedded")) bundle.embedded = embedded->AsBool();
    return bundle;
}

FileMap TakeFolder(FileMap& entries, const std::string& folder) {
    FileMap taken;
    for (auto entry = entries.begin(); entry != entries.end();) {
        // Steps on before the extraction, because an extracted entry no longer leads to its
        // neighbour in the map.
        const auto current = entry++;
        if (IsAtOrBelow(current->first, folder)) taken.insert(entries.extract(current));
    }
    return taken;
}

uint32_t VersionIn(const Path& packFolder) {
    try {
        const Value manifest = Value::FromJson(files::Read(packFolder / "ResourcesManifest.cfg").value_or(""));
        return static_cast<uint32_t>(manifest["Version"].AsInt64());
    } catch (const DataError&) {
        return 0;
    }
}

}  // namespace

PackContents TakeMainPack(Packer& packer) {
    const BundlePlan plan(packer.Content());
    PackContents pack{.name = std::string(BundlePlan::PACK)};
    // All bundles are described before any folder is taken: an asset may name an entry that some
    // bundle's folder claims, and it would be unknown once taken.
    for (const auto& bundle : plan.Bundles()) pack.bundles.push_back(DescribeBundle(bundle, packer.entries));
    for (size_t index = 0; index < pack.bundles.size(); ++index) {
        for (const Value& folder : plan.Bundles()[index].value["folders"].AsList()) {
            pack.bundles[index].entries.merge(TakeFolder(packer.entries, folder.AsText()));
        }
    }
    for (const auto& [name, paths] : plan.Packages()) {
        for (const Value& path : paths.AsList()) pack.packages[name].push_back(path.AsText());
    }
    return pack;
}

FileMap MainPackFiles(PackContents pack, const Path& package) {
    const Path folder = Path("AssetBundle") / pack.name;
    // With the old version filled in, the files can differ only where the contents do.
    pack.version = VersionIn(package / folder);
    const auto isThere = [&](const auto& file) { return files::Read(package / folder / file.first) == file.second; };
    if (!std::ranges::all_of(MakePack(pack), isThere)) {
        // If the old version is 900, a clock at 1000 gives 1000, and one that lags at 850 gives
        // 901.
        pack.version = std::max(pack.version + 1, static_cast<uint32_t>(std::time(nullptr)));
    }
    FileMap made;
    for (auto& [path, bytes] : MakePack(pack)) made[folder / path] = std::move(bytes);
    return made;
}
