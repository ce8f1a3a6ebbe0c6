#include "foundation/compression/zip_helper.h"

#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/core/zip.h"

namespace ZipHelper {
namespace {

void Extract(const ZipReader& archive, const std::string& name, const Path& destFolder) {
    const std::string relative = Path(text::Replace(name, "\\", "/")).lexically_normal();
    if (relative == ".") return;
    if (!files::IsSafeRelative(relative))
        throw DataError(fmt::format("the entry \"{}\" lies outside the folder", name));
    if (relative.ends_with('/')) {
        create_directories(destFolder / relative);
    } else if (const auto bytes = archive.Read(name)) {
        files::Write(destFolder / relative, *bytes);
    } else {
        throw DataError(fmt::format("the entry \"{}\" is damaged", name));
    }
}

}  // namespace

void CreateZip(const Path& sourceFolder, const Path& archive) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        if (entry.is_directory()) continue;
        auto bytes = files::Read(entry);
        if (!bytes) throw std::runtime_error("cannot read " + entry.path().string());
        entries[entry.path().lexically_relative(sourceFolder)] = std::move(*bytes);
    }
    files::Replace(archive, MakeZip(entries, true));
}

void UnzipFile(const Path& archive, const Path& destFolder) {
    try {
        create_directories(destFolder);
        const auto reader = ZipReader::Open(archive);
        if (!reader) throw DataError("it is missing or no zip archive");
        for (const std::string& name : reader->Names()) Extract(*reader, name, destFolder);
    } catch (const std::runtime_error& error) {
        logs::Error("Cannot unzip {}: {}", archive.string(), error.what());
        throw;
    }
}

}  // namespace ZipHelper
