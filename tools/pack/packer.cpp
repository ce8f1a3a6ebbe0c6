/*
 * Collects what the stages make, under one mutex, and finds their sources. Names must be unique: a
 * second entry or loose file of the same name is an error, and so is a second picture that differs
 * from the first. Pictures go through Store, which paints only if the cache has no answer for the
 * drawing.
 */
#include "pack/packer.h"

#include <fmt/format.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

void AddOnce(FileMap& files, const std::string& name, std::string bytes) {
    if (!files.emplace(name, std::move(bytes)).second) {
        throw std::runtime_error(fmt::format("two sources both make \"{}\"", name));
    }
}

}  // namespace

Packer::Packer(fs::path content, fs::path cacheFolder)
    : content(std::move(content)),
      palette(svg::LoadPalette(this->content / "art/palette.yaml")),
      cache(std::move(cacheFolder)) {}

std::vector<SourceFile> Packer::Sources(std::string_view folder, std::string_view extension) const {
    std::vector<SourceFile> sources;
    const fs::path top = content / folder;
    if (!fs::is_directory(top)) return sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
        const fs::path& path = entry.path();
        const std::string fileName = path.filename();
        if (!entry.is_regular_file() || fileName.starts_with('_') || fileName.starts_with('.')) continue;
        if (fileName == "README.md" || (!extension.empty() && path.extension() != extension)) continue;
        // The name keeps its sub-folders: "garden/firefly.yaml" becomes "garden/firefly". Only the
        // file's own name was tested for "_" above, so a folder that starts with it is still
        // searched.
        sources.push_back({path, path.lexically_relative(top).replace_extension()});
    }
    std::ranges::sort(sources, {}, &SourceFile::path);
    return sources;
}

void Packer::Add(const std::string& entry, std::string bytes) {
    const std::lock_guard lock(mutex);
    AddOnce(entries, entry, std::move(bytes));
}

void Packer::AddNodes(const std::string& entry, std::string bytes, Value::List trees) {
    // Add takes the lock itself and a std::mutex cannot be locked twice by one thread, so the lock
    // below must come after it.
    Add(entry, std::move(bytes));
    const std::lock_guard lock(mutex);
    nodes[entry] = std::move(trees);
}

void Packer::AddLoose(const std::string& path, std::string bytes) {
    const std::lock_guard lock(mutex);
    AddOnce(looseFiles, path, std::move(bytes));
}

svg::Box Packer::AddPicture(const std::string& name, const svg::Drawing& drawing, const Painter& painter) {
    // Painting is slow, so it happens before the lock is taken and other threads can go on.
    const StoredPicture picture = Store(drawing, painter);
    const std::lock_guard lock(mutex);
    // If the name is taken, emplace keeps the first picture; making the very same one again is
    // allowed.
    const StoredPicture& first = pictures.emplace(name, picture).first->second;
    if (first.Identity() != picture.Identity()) {
        throw std::runtime_error(
            fmt::format("{}: the picture \"{}\" is also made by {}", drawing.where, name, first.Settings().where));
    }
    return picture.Box();
}

svg::Picture Packer::Rasterise(const svg::Drawing& drawing) {
    return Store(drawing, svg::Rasterise).Unpack();
}

std::string Packer::Cached(const std::string& codeFolder, std::string_view key,
                           const std::function<std::string()>& make) {
    return cache.Get(cache.CodeDigest(codeFolder).append(key), make);
}

// The key holds the digest of the atlas code, and Cached adds that of the svg code, so a change in
// either paints anew. The painter itself is not part of the key.
StoredPicture Packer::Store(const svg::Drawing& drawing, const Painter& painter) {
    const svg::Box box = drawing.box.value_or(svg::Box());
    const std::string key =
        fmt::format("{} {} {} {} {} {} {} {}", cache.CodeDigest("atlas"), box.corner.x, box.corner.y, box.size.x,
                    box.size.y, drawing.density, drawing.KeepsClearRim(), drawing.markup);
    return {drawing, Cached("svg", key, [&] { return StoredPicture::Encode(painter(drawing)); })};
}
