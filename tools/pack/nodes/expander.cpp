/*
 * Expands written nodes into plain ones by recursion. Scene and Include bind a file's parameters
 * with Bind, then pass the resulting scope down through Node, Overlay and AppendNodes, which call
 * one another for nested children. A node with a template starts as that template's finished root,
 * and its remaining keys are laid over it. Plain values go through Evaluate, which resolves rows,
 * parameters and tables in that order. Two members are shared by all calls: the files loaded so
 * far, and the stack of templates being included, which catches cycles.
 */
#include "pack/nodes/expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "pack/yaml.h"

namespace {

// On a clash the inner value wins, because insert leaves existing keys alone: {item: 2} joined
// with {item: 1, size: 5} gives {item: 2, size: 5}.
Parameters Joined(Parameters inner, const Parameters& outer) {
    inner.insert(outer.begin(), outer.end());
    return inner;
}

bool IsOn(const Value& condition) {
    if (condition.IsList()) return !condition.AsList().empty();
    return !condition.IsNull() && condition != Value(false) && condition != Value("") && condition != Value(0);
}

// Adds a null that carries the place of `origin` if the key is missing, so that a later complaint
// about it still has a file and line.
Value& Member(Value& map, std::string_view key, const Value& origin) {
    Value* member = map.Find(key);
    return member ? *member : map.Set(key, Located({}, origin));
}

// Merges two levels deep: a type that is already there keeps the fields that the changes do not
// mention, but a field that they do mention is replaced whole. `false` in place of the fields
// removes the component.
void MergeComponents(Value& components, const Value& changes) {
    for (const auto& [type, fields] : changes.AsMap()) {
        if (fields == Value(false)) {
            if (!components.Find(type)) fields.Fail(fmt::format("there is no {} to remove", type));
            components.Erase(type);
            continue;
        }
        Value& component = Member(components, type, fields);
        // A component may be listed without any fields; this makes the new null a map all the
        // same.
        component.AsMap();
        for (const auto& [field, value] : fields.AsMap()) component.Set(field, value);
    }
}

// Follows child names down from the node: "lamp/glow" is the child "glow" of the child "lamp".
// Where siblings share a name, the first one is taken.
Value& Descendant(Value& node, const std::string& path, const Value& origin) {
    Value* found = &node;
    for (const std::string& name : text::Split(path, "/")) {
        Value::List& children = Member(*found, "children", origin).AsList();
        const auto child = std::ranges::find(children, name, [](const Value& other) { return other["name"].ToText(); });
        if (child == children.end()) origin.Fail(fmt::format("no node \"{}\" to set", path));
        found = &*child;
    }
    return *found;
}

// The third row has index 2 and number 3. Columns are written last, so a column called "index",
// "number" or "item" hides the built-in one.
Parameters Row(const Value& cells, int index) {
    Parameters row{{"index", Located(index, cells)}, {"number", Located(index + 1, cells)}, {"item", cells}};
    if (!cells.IsMap()) return row;
    for (const auto& [column, cell] : cells.AsMap()) row[column] = cell;
    return row;
}

}  // namespace

std::optional<Value> Expander::Template(const std::string& name) {
    for (const auto& parameter : TemplateSource(name)["params"].AsMap()) {
        if (parameter.value.IsNull()) return std::nullopt;
    }
    return Include(name, {}, {});
}

Value Expander::Scene(const Value& scene) {
    AllowOnlyKeys(scene, {"nodes", "params", "as"});
    Value nodes = Located(Value::List(), scene);
    // Nobody passes arguments to a scene, so each of its parameters needs a default; Bind blames
    // the scene itself for one without.
    AppendNodes(nodes, scene["nodes"], Bind(scene, {}, {}, scene));
    return nodes;
}

// Each file is parsed once per expander. The references handed out stay valid while more files are
// loaded, since a std::map does not move its elements.
const Value& Expander::File(const Value& name, std::string_view folder, std::string_view kind) {
    const Path path = content / folder / (name.AsText() + ".yaml");
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    if (!files::Exists(path)) name.Fail(fmt::format("unknown {} \"{}\"", kind, name.AsText()));
    return loaded.emplace(path, LoadYaml(path)).first->second;
}

// The first step names the file and the others are keys inside it: "prices.garden.low" is `low`
// within `garden` of tables/prices.yaml.
const Value& Expander::Table(const Value& reference) {
    const std::vector<std::string> steps = text::Split(reference.AsText(), ".");
    const Value* table = &File(Located(steps.front(), reference), "tables", "table");
    for (const std::string& key : std::span(steps).subspan(1)) {
        table = table->Find(key);
        if (!table) reference.Fail(fmt::format("the table \"{}\" has no \"{}\"", steps.front(), key));
    }
    return *table;
}

Value Expander::Evaluate(const Value& value, const Parameters& scope) {
    Value result = value;
    // First, because a row's columns are not known outside it.
    ShapeRows(result, scope);
    result = FillIn(result, scope);
    // Last, so that a reference may contain parameters: where `kind` is "low", "prices.$kind" has
    // become "prices.low" by now.
    InsertTables(result);
    return result;
}

void Expander::ShapeRows(Value& value, const Parameters& scope) {
    if (value.Find("fromTable") && value.Find("row")) {
        AllowOnlyKeys(value, {"fromTable", "row"});
        // Built aside, because `value` still holds the row pattern that the loop reads.
        Value list = Located(Value::List(), value);
        for (const Parameters& row : Rows(value["fromTable"], scope)) {
            list.AsList().push_back(Evaluate(value["row"], Joined(row, scope)));
        }
        value = list;
    } else if (value.IsMap()) {
        for (auto& member : value.AsMap()) ShapeRows(member.value, scope);
    } else if (value.IsList()) {
        for (Value& item : value.AsList()) ShapeRows(item, scope);
    }
}

void Expander::InsertTables(Value& value) {
    if (const Value* reference = value.Find("fromTable")) {
        AllowOnlyKeys(value, {"fromTable"});
        value = Table(*reference);
    } else if (value.IsMap()) {
        for (auto& member : value.AsMap()) InsertTables(member.value);
    } else if (value.IsList()) {
        for (Value& item : value.AsList()) InsertTables(item);
    }
}

// Accepts a count, the name of a table, a map or a list. A count of 3 gives the items 0, 1 and 2;
// zero or less gives no rows.
std::vector<Parameters> Expander::Rows(const Value& each, const Parameters& scope) {
    Value table = Evaluate(each, scope);
    if (table.IsText()) table = Table(table);
    std::vector<Parameters> rows;
    const auto next = [&] { return static_cast<int>(rows.size()); };
    if (table.IsNumber()) {
        while (next() < table.AsInt()) rows.push_back(Row(Located(next(), each), next()));
    } else if (table.IsMap()) {
        for (const auto& [key, cells] : table.AsMap()) {
            // Here the columns are the inner side, so a column called "key" wins over the key of
            // the map.
            rows.push_back(Joined(Row(cells, next()), {{"key", Located(key, cells)}}));
        }
    } else {
        for (const Value& cells : table.AsList()) rows.push_back(Row(cells, next()));
    }
    return rows;
}

// A parameter takes its value from the argument, else from the cell of that name in the row, else
// from its default. The caller's other parameters do not get in.
Parameters Expander::Bind(const Value& file, const Value& arguments, const Parameters& row, const Value& caller) {
    for (const auto& [name, value] : arguments.AsMap()) {
        if (!file["params"].Find(name)) value.Fail(fmt::format("the template has no parameter \"{}\"", name));
    }
    Parameters scope;
    for (const auto& [name, fallback] : file["params"].AsMap()) {
        if (const Value* argument = arguments.Find(name)) {
            scope[name] = *argument;
        } else if (const auto cell = row.find(name); cell != row.end()) {
            scope[name] = cell->second;
        } else if (!fallback.IsNull()) {
            // A default may use the parameters bound before it: with `size` given as 5, a
            // following `width: $size` becomes 5.
            scope[name] = Evaluate(fallback, scope);
        } else {
            caller.Fail(fmt::format("the parameter \"{}\" needs a value", name));
        }
    }
    return scope;
}

Value Expander::Include(const Value& name, const Value& arguments, const Parameters& row) {
    if (std::ranges::count(including, name.AsText()) > 0) {
        name.Fail(fmt::format("the template \"{}\" includes itself", name.AsText()));
    }
    // A copy, since keys are erased below and the loaded file must stay whole for its next use.
    Value source = TemplateSource(name);
    const Parameters scope = Bind(source, arguments, row, name);
    source.Erase("params");
    source.Erase("as");
    including.push_back(name.AsText());
    // The row is not passed on: if this template is itself based on another, that one gets only
    // the arguments written in its `with`.
    Value node = Node(source, scope, {});
    including.pop_back();
    // "garden/firefly" gives "firefly". If a nameless template is based on another nameless one,
    // the inner call has already set its own name, and that one stays.
    if (!node.Find("name")) node.Set("name", Located(Path(name.AsText()).filename().string(), source));
    return node;
}

Value Expander::Node(const Value& source, const Parameters& scope, const Parameters& row) {
    Value node = Located(Value::Map(), source);
    Value changes = source;
    if (const Value* name = source.Find("template")) {
        node = Include(Evaluate(*name, scope), Evaluate(source["with"], scope), row);
        changes.Erase("template");
        changes.Erase("with");
    }
    Overlay(node, changes, scope);
    return node;
}

void Expander::AppendNodes(Value& list, const Value& sources, const Parameters& scope) {
    // A text such as "$content" stands for a list of nodes that came in as a parameter. A written
    // list is left unevaluated, because each node needs the scope of its own row.
    const Value given = sources.IsText() ? Evaluate(sources, scope) : sources;
    for (const Value& written : given.AsList()) {
        Value source = written;
        source.Erase("each");
        source.Erase("when");
        const Value* each = written.Find("each");
        // A node without `each` runs once with an empty row. Its expressions still see an outer
        // row through the scope, but a template that it includes is not given those cells unasked.
        for (const Parameters& row : each ? Rows(*each, scope) : std::vector<Parameters>(1)) {
            const Parameters inner = Joined(row, scope);
            const Value* condition = written.Find("when");
            // Evaluated for each row, so that `when` can drop single rows, and before Node, so
            // that a dropped node is never expanded.
            if (!condition || IsOn(Evaluate(*condition, inner))) list.AsList().push_back(Node(source, inner, row));
        }
    }
}

// Components are merged and children are added to those already there; the other plain keys
// replace what the template gave.
void Expander::Overlay(Value& node, const Value& source, const Parameters& scope) {
    AllowOnlyKeys(
        source, {"name", "active", "layer", "tags", "position", "rotation", "scale", "components", "children", "set"});
    for (const auto& [key, value] : source.AsMap()) {
        if (key == "components") {
            MergeComponents(Member(node, key, value), Evaluate(value, scope));
        } else if (key == "children") {
            AppendNodes(Member(node, key, value), value, scope);
        } else if (key == "name") {
            // Names must be text even where a parameter supplies a number: `name: $number` gives
            // "3", not 3.
            node.Set(key, Located(Evaluate(value, scope).ToText(), value));
        } else if (key != "set") {
            node.Set(key, Evaluate(value, scope));
        }
    }
    // After the loop, so that a path can also reach children which this same source has just
    // added.
    for (const auto& [path, changes] : source["set"].AsMap()) {
        Overlay(Descendant(node, FillInText(path, scope, changes), changes), changes, scope);
    }
}
