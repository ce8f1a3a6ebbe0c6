/*
 * Turns the SVG files under "art" into pictures: a sheet that holds many gives one per id, named
 * "sheet/id", and another sheet gives one.
 */
#include "pack/packer.h"
#include "pack/stages.h"

void PackArt(Packer& packer) {
    ForEachInParallel(packer.Sources("art", ".svg"), [&](const SourceFile& source) {
        const svg::Sheet sheet(source.path, packer.Palette());
        if (!sheet.HoldsMany()) {
            packer.AddPicture(source.name, sheet.Whole());
            return;
        }
        ForEachInParallel(sheet.Ids(),
                          [&](const std::string& id) { packer.AddPicture(source.name + "/" + id, sheet.Group(id)); });
    });
}
