/*
 * Decides whether packing can be skipped, and writes the result if not. The constructor digests
 * the present inputs and reads the stamp, whose first line is the last run's digest and whose
 * other lines are the files it wrote. Update compares against that list and then writes a new
 * stamp.
 */
#include "pack/package_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace {

std::string DigestOfInputs(const Path& content) {
    const std::filesystem::recursive_directory_iterator walk(content);
    // The set sorts the paths, as a directory walk has no fixed order and the digest depends on
    // it.
    std::set<Path> inputs(begin(walk), end(walk));
    inputs.insert("/proc/self/exe");
    std::string facts;
    for (const Path& path : inputs) {
        if (!files::Exists(path)) continue;
        facts +=
            fmt::format("{} {} {}\n", path.string(), file_size(path), last_write_time(path).time_since_epoch().count());
    }
    return Digest(facts);
}

}  // namespace

PackageFolder::PackageFolder(Path folder, const Path& content)
    : folder(std::move(folder)),
      stampFile((this->folder / "").parent_path().concat(".stamp")),
      inputs(DigestOfInputs(content)),
      lastFiles(text::Split(files::Read(stampFile).value_or(""), "\n")) {
    lastInputs = lastFiles.front();
    lastFiles.erase(lastFiles.begin());
}

bool PackageFolder::IsUpToDate() const {
    const auto exists = [&](const std::string& name) { return files::Exists(folder / name); };
    return inputs == lastInputs && std::ranges::all_of(lastFiles, exists);
}

void PackageFolder::Update(const FileMap& wanted) const {
    for (const std::string& name : lastFiles) {
        if (!wanted.contains(name) && files::IsSafeRelative(name)) remove(folder / name);
    }
    std::string stamp = inputs;
    for (const auto& [name, bytes] : wanted) {
        if (files::Read(folder / name) != bytes) files::Replace(folder / name, bytes);
        stamp += "\n" + name;
    }
    // Last, so that a run that throws earlier leaves the old stamp in place.
    files::Replace(stampFile, stamp);
}
