/*
 * Packs the content that needs little or no conversion: data files, settings and fonts. Data files
 * become entries, with YAML turned into JSON, while settings and fonts are added loose with their
 * bytes unchanged. Whatever is not converted passes through Contents, which throws a DataError
 * that names the file if it cannot be read.
 */
#include <fmt/core.h>

#include "engine/core/files.h"
#include "pack/packer.h"
#include "pack/stages.h"
#include "pack/yaml.h"

namespace {

struct DataFolder {
    std::string_view folder;
    /// What the names of its assets start with.
    std::string_view prefix;
};

constexpr DataFolder DATA_FOLDERS[] = {
    {"clips", "clips/"}, {"shaders", "shaders/"}, {"tables", "tables/"}, {"text", ""}};

constexpr const char* FONTS[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                 "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                                 "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

std::string Contents(const Path& path) {
    auto bytes = files::Read(path);
    if (!bytes) throw DataError(fmt::format("{}: cannot be read", path.string()));
    try {
        // Parsed only to find faults early; the bytes are packed as they were written.
        if (path.extension() == ".json") Value::FromJson(*bytes);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", path.string(), error.what()));
    }
    return std::move(*bytes);
}

}  // namespace

void PackData(Packer& packer) {
    for (const DataFolder& kind : DATA_FOLDERS) {
        ForEachInParallel(packer.Sources(kind.folder, ""), [&](const SourceFile& source) {
            // A source "shop" in "tables" with the extension ".yaml" becomes "tables/shop.json",
            // but in "text" just "shop.json". The extension is appended, so "shop.yaml" beside
            // "shop.json" would ask for one name twice.
            const std::string name = std::string(kind.prefix) + source.name;
            if (source.path.extension() == ".yaml") {
                packer.Add(name + ".json", LoadYaml(source.path).ToJson());
            } else {
                packer.Add(name + source.path.extension().string(), Contents(source.path));
            }
        });
    }
}

void PackSettings(Packer& packer) {
    for (const SourceFile& source : packer.Sources("settings", "")) {
        packer.AddLoose(source.name + source.path.extension().string(), Contents(source.path));
    }
}

void PackFonts(Packer& packer) {
    // Only the file name is kept, so two fonts from different folders must not share one.
    for (const Path font : FONTS) packer.AddLoose("fonts" / font.filename(), Contents(font));
}
