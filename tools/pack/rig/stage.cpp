/*
 * Packs the rigs in parallel, each task with its own source and figure.
 */
#include "pack/rig/animations.h"
#include "pack/rig/meshes.h"
#include "pack/rig/stills.h"
#include "pack/rig/wardrobe.h"
#include "pack/stages.h"

void PackRigs(Packer& packer) {
    ForEachInParallel(packer.Sources("rigs", ".yaml"), [&](const SourceFile& file) {
        const rigs::Source source(file.path);
        const std::vector<rigs::SkinPlan> skins = rigs::ReadSkins(source);
        rigs::Figure figure(source);
        rigs::AddAnimations(source, figure);
        const std::vector<svg::Drawing> drawings = rigs::AddSkins(packer, file.name, source, skins, figure);
        figure.model.reach = rigs::MeasureReach(figure.model);
        // The stills come last because they pose the finished model: they need its animations,
        // skins and meshes, and the drawings that AddSkins returned.
        rigs::AddStills(packer, source, skins, figure.model, drawings);
        packer.Add(file.name + ".rig", figure.model.Encode());
    });
}
