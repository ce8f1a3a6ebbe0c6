#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "pack/atlas/stored_picture.h"
#include "pack/cache.h"
#include "pack/parallel.h"
#include "pack/svg/sheet.h"

/// A file of the content folder.
struct SourceFile {
    std::filesystem::path path;
    /// Its path below the folder that was searched, without the extension: "garden/firefly".
    std::string name;
};

/// The bytes of files, by name.
using FileMap = std::map<std::string, std::string>;

/// What a stage sees of a run of `pack`: where the sources are, and where its results go. Every method may be called
/// from any thread. A stage reports a fault by throwing an exception that reads "file:line: message".
class Packer {
public:
    using Painter = std::function<svg::Picture(const svg::Drawing&)>;

    Packer(std::filesystem::path content, std::filesystem::path cacheFolder);

    const std::filesystem::path& Content() const { return content; }
    const svg::Colors& Palette() const { return palette; }
    /// The files with an extension (".yaml"; empty for any) below a folder of the content, sorted. Those whose names
    /// start with "_" are left out: they are only there to be included.
    std::vector<SourceFile> Sources(std::string_view folder, std::string_view extension) const;

    /// Adds an entry to the built-in resources, or to the bundle that claims its name.
    void Add(const std::string& entry, std::string bytes);
    /// The same for a scene or template, whose trees of nodes are checked once all assets are there.
    void AddNodes(const std::string& entry, std::string bytes, Value::List trees);
    /// Adds a plain file to the package folder.
    void AddLoose(const std::string& path, std::string bytes);
    /// Puts a drawing into an atlas as the sprite `name`, and answers the part of its file that the sprite covers.
    /// A picture that is not plain SVG brings its own painter; its `markup` then only has to tell it from all others.
    svg::Box AddPicture(const std::string& name, const svg::Drawing& drawing, const Painter& painter = svg::Rasterise);

    /// `svg::Rasterise` through the cache, for a stage that needs the texels themselves.
    svg::Picture Rasterise(const svg::Drawing& drawing);
    /// What `make` answered the last time that `key` was seen, or else its answer now. The key must hold all that the
    /// answer depends on, except for the code in the sub-folder `codeFolder` of the tool, which is watched anyway.
    std::string Cached(const std::string& codeFolder, std::string_view key, const std::function<std::string()>& make);
    /// Changes with the code in a sub-folder of the tool; a painter puts it in its markup.
    std::string CodeDigest(const std::string& codeFolder) { return cache.CodeDigest(codeFolder); }

    /// What has been added, for the stages that run after the others.
    FileMap entries;
    FileMap looseFiles;
    std::map<std::string, StoredPicture> pictures;
    std::map<std::string, Value::List> nodes;

private:
    StoredPicture Store(const svg::Drawing& drawing, const Painter& painter);

    std::filesystem::path content;
    svg::Colors palette;
    Cache cache;
    std::mutex mutex;
};
