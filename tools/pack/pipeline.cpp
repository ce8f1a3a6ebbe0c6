#include "pack/pipeline.h"

#include "engine/core/zip.h"
#include "pack/bundles/main_pack.h"
#include "pack/nodes/check.h"
#include "pack/package_folder.h"
#include "pack/stages.h"

namespace {

using Stage = void (*)(Packer&);

const std::vector<Stage> SOURCE_STAGES{
    PackSounds, PackArt, PackRigs, PackScenes, PackTemplates, PackData, PackSettings, PackFonts, PackSplashes,
};

}  // namespace

void PackContent(const PackOptions& options) {
    const PackageFolder package(options.package, options.content);
    if (package.IsUpToDate()) return;

    Packer packer(options.content, options.cache);
    ForEachInParallel(SOURCE_STAGES, [&](Stage stage) { stage(packer); });
    PackAtlases(packer);
    const PackContents mainPack = TakeMainPack(packer);
    // Nearly all of it is pages and sounds, which are compressed already, and the pages' blocks, which deflate to a
    // seventh or less: most of a page is clear or flat.
    const ZipDeflates blocks = [](std::string_view name) { return name.ends_with(".blocks"); };
    std::string resources = MakeZip(packer.entries, blocks);
    CheckNodes(packer, resources, mainPack);

    packer.AddLoose("resources.zip", std::move(resources));
    for (auto& [path, bytes] : MainPackFiles(mainPack, options.package)) packer.AddLoose(path, std::move(bytes));
    package.Update(packer.looseFiles);
}
