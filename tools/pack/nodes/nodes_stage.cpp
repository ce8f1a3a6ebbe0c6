/*
 * Turns the template and scene sources into entries of the package, one file per parallel job.
 * Each job expands its file and adds the JSON together with the node trees, which are kept for a
 * later check. The scene index comes after all scenes, because it is checked against the names
 * that they ended up with.
 */
#include <fmt/core.h>

#include <set>

#include "engine/scene/template.h"
#include "pack/nodes/expander.h"
#include "pack/packer.h"
#include "pack/stages.h"
#include "pack/yaml.h"

namespace {

std::string LoadedName(const Value& file, const SourceFile& source) {
    return file.Find("as") ? file["as"].AsText() : source.name;
}

// Null entries pass, so an index may leave out `first`.
void CheckIndex(const Value& index, const std::set<std::string>& scenes) {
    AllowOnlyKeys(index, {"first", "build"});
    Value::List names = index["build"].AsList();
    names.push_back(index["first"]);
    for (const Value& name : names) {
        if (!name.IsNull() && !scenes.contains(name.ToText()))
            name.Fail(fmt::format("unknown scene {}", name.ToJson()));
    }
}

}  // namespace

void PackTemplates(Packer& packer) {
    ForEachInParallel(packer.Sources("templates", ".yaml"), [&](const SourceFile& source) {
        // One expander per file: it changes its own state while it works and has no lock.
        Expander expander(packer.Content());
        const auto root = expander.Template(source.name);
        if (!root) return;
        const std::string entry = Template::FileName(LoadedName(expander.TemplateSource(source.name), source));
        packer.AddNodes(entry, root->ToJson(), {*root});
    });
}

void PackScenes(Packer& packer) {
    std::vector<SourceFile> sources = packer.Sources("scenes", ".yaml");
    std::erase_if(sources, [](const SourceFile& source) { return source.name == "index"; });
    // Sized beforehand, so that each job writes its own element and no lock is needed.
    std::vector<std::string> names(sources.size());
    InParallel(sources.size(), [&](size_t at) {
        const Value file = LoadYaml(sources[at].path);
        const Value nodes = Expander(packer.Content()).Scene(file);
        names[at] = LoadedName(file, sources[at]);
        const Value scene = Value::Map{{"nodes", nodes}};
        packer.AddNodes(fmt::format("scenes/{}.scene", names[at]), scene.ToJson(), nodes.AsList());
    });
    const Value index = LoadYamlIfPresent(packer.Content() / "scenes/index.yaml");
    CheckIndex(index, {names.begin(), names.end()});
    packer.Add("scenes/index.json", index.ToJson());
}
