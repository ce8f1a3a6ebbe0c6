#pragma once

#include <filesystem>
#include <optional>

#include "pack/nodes/parameters.h"

/// Turns nodes as they are written, with includes, overrides, parameters and tables, into the plain nodes that the
/// engine loads. Every value keeps its file and line. `content/templates/README.md` describes the format.
class Expander {
public:
    explicit Expander(std::filesystem::path content) : content(std::move(content)) {}

    /// The root node of `templates/<name>.yaml`; none if a parameter has no default, so that it can only be included.
    std::optional<Value> Template(const std::string& name);
    /// That file as it is written.
    const Value& TemplateSource(const Value& name) { return File(name, "templates", "template"); }
    /// The list of root nodes of a scene.
    Value Scene(const Value& scene);

private:
    /// The YAML file that a value names, below a folder of the content.
    const Value& File(const Value& name, std::string_view folder, std::string_view kind);
    const Value& Table(const Value& reference);
    Value Evaluate(const Value& value, const Parameters& scope);
    void ShapeRows(Value& value, const Parameters& scope);
    void InsertTables(Value& value);
    std::vector<Parameters> Rows(const Value& each, const Parameters& scope);
    Parameters Bind(const Value& file, const Value& arguments, const Parameters& row, const Value& caller);

    Value Include(const Value& name, const Value& arguments, const Parameters& row);
    Value Node(const Value& source, const Parameters& scope, const Parameters& row);
    void AppendNodes(Value& list, const Value& sources, const Parameters& scope);
    void Overlay(Value& node, const Value& source, const Parameters& scope);

    std::filesystem::path content;
    std::map<std::filesystem::path, Value> loaded;
    std::vector<std::string> including;
};
